/*
 * Shows cards in an icon-mode list view whose delegate paints each one from a TCard it fetches by
 * row through a callback; the model supplies only the rows. Two sliders set the delegate's picture
 * height, in text lines, and its card width, and Relayout passes both to the delegate and lays the
 * items out again. Decoded pictures are scaled to the current picture box and kept in the
 * delegate's cache under the photo's key and the box size; SetSource and DataChanged empty that
 * cache. SetCards is a mode in which the widget owns both the cards and a string-list model for
 * them.
 */
#include "uPhotoCards.h"

#include "uFilterGrid.h"

#include <QCache>
#include <QEvent>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPixmap>
#include <QSlider>
#include <QStringListModel>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

// Paints cards sized from Lines and Width; paint draws nothing until CardOf is set.
class TPhotoCardDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    TPhotoCards::TCardOf CardOf;
    int Lines = 5;
    int Width = 140;

    void Clear() { m_scaled.clear(); }

    // For example, 5 lines at a font height of 16 give 80 pixels.
    int PictureHeight(const QStyleOptionViewItem& option) const
    {
        return Lines * option.fontMetrics.height();
    }

    // Every card gets the same size: width 140, font height 16 and 5 lines give 140 by 80 + 32 +
    // 12 = 124.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        // The picture, then two lines of description.
        return {Width, PictureHeight(option) + 2 * option.fontMetrics.height() + 12};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Without a callback nothing is painted, not even the card's frame.
        if (!CardOf)
            return;
        const TPhotoCards::TCard card = CardOf(index.row());
        // The 3-pixel inset on every side leaves gaps between neighbouring cards.
        const QRect box = option.rect.adjusted(3, 3, -3, -3);
        painter->save();
        const bool selected = option.state & QStyle::State_Selected;
        painter->fillRect(box, selected ? option.palette.highlight() : option.palette.base());
        painter->setPen(option.palette.color(QPalette::Mid));
        painter->drawRect(box.adjusted(0, 0, -1, -1));
        // The picture area sits 3 pixels inside the frame, at the full inner width and Lines text
        // lines high.
        const QRect pictureBox(box.left() + 3, box.top() + 3, box.width() - 6, PictureHeight(option));
        const QPixmap* picture = Scaled(card, pictureBox.size());
        if (picture && !picture->isNull()) {
            // A picture scaled with its aspect ratio kept is usually smaller than its box in one
            // direction, so it is centred in both.
            const QPoint at(pictureBox.left() + (pictureBox.width() - picture->width()) / 2,
                            pictureBox.top() + (pictureBox.height() - picture->height()) / 2);
            painter->drawPixmap(at, *picture);
        } else {
            // Empty bytes, or bytes that do not decode, show a text instead of a picture.
            painter->setPen(option.palette.color(QPalette::Disabled, QPalette::Text));
            //% "No picture"
            painter->drawText(pictureBox, Qt::AlignCenter, qtTrId("strtxtPhotoCards001"));
        }
        painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        // The text area runs from 3 pixels under the picture to just above the frame's bottom, the
        // room sizeHint gives for two description lines.
        const QRect textBox(box.left() + 3, pictureBox.bottom() + 3, box.width() - 6,
                            box.bottom() - pictureBox.bottom() - 4);
        painter->drawText(textBox, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, card.Description);
        painter->restore();
    }

private:
    const QPixmap* Scaled(const TPhotoCards::TCard& card, const QSize& size) const
    {
        // An empty picture gets no cache entry and is painted as "No picture".
        if (card.Content.isEmpty())
            return nullptr;
        // The card key fills the high 32 bits and width << 16 | height the low ones: key 7 with a
        // 134 by 80 box gives (7 << 32) | (134 << 16 | 80). A new box size makes a new entry, so a
        // slider change scales again.
        const quint64 key = (quint64(quint32(card.Key)) << 32) | quint64(quint32(size.width() << 16 | size.height()));
        if (const QPixmap* kept = m_scaled.object(key))
            return kept;
        // Decoding happens only on a cache miss, that is, on the first paint at a given size.
        QImage image = QImage::fromData(card.Content);
        if (image.isNull())
            return nullptr;
        auto* pixmap = new QPixmap(QPixmap::fromImage(image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
        // Cost is kilobytes of 32-bit pixels, at least 1: 134 by 80 gives 134 * 80 * 4 / 1024 =
        // 41.
        const int cost = qMax(1, pixmap->width() * pixmap->height() * 4 / 1024);
        m_scaled.insert(key, pixmap, cost);
        // The pointer is read back because the cache owns the pixmap once it is inserted, and
        // object() returns null if the cache did not keep it.
        return m_scaled.object(key);
    }

    // Scaled pictures by photo and size, up to about 64 MB of pixels.
    mutable QCache<quint64, QPixmap> m_scaled{64 * 1024};
};

namespace {
// Says "No data" when there is no photo to show.
class TCardView : public QListView {
public:
    using QListView::QListView;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        // As in TGridView, the message is painted over the finished base painting.
        QListView::paintEvent(event);
        PaintNoData(*this);
    }
};
} // namespace

TPhotoCards::TPhotoCards(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* sliders = new QHBoxLayout;
    m_sizeLabel = new QLabel(this);
    m_size = new QSlider(Qt::Horizontal, this);
    m_size->setObjectName(QStringLiteral("tbPhotoSize"));
    // Photo size counts text lines, from 3 to 26, starting at 5.
    m_size->setRange(MinLines, MaxLines);
    m_size->setValue(InitialLines);
    m_widthLabel = new QLabel(this);
    m_width = new QSlider(Qt::Horizontal, this);
    m_width->setObjectName(QStringLiteral("tbCardWidth"));
    m_width->setRange(MinWidth, MaxWidth);
    m_width->setSingleStep(WidthStep);
    m_width->setPageStep(WidthStep);
    // The width starts at its minimum of 140, the same as the delegate's initial Width.
    m_width->setValue(MinWidth);
    m_size->setFixedWidth(220);
    m_width->setFixedWidth(220);
    sliders->setContentsMargins(6, 2, 6, 2);
    sliders->addWidget(m_sizeLabel);
    sliders->addWidget(m_size);
    sliders->addSpacing(24);
    sliders->addWidget(m_widthLabel);
    sliders->addWidget(m_width);
    sliders->addStretch(1);
    layout->addLayout(sliders);
    m_view = new TCardView(this);
    m_view->setObjectName(QStringLiteral("cardView"));
    // Icon mode with Adjust lays cards out in wrapping rows that reflow when the view is resized;
    // Static stops them from being dragged.
    m_view->setViewMode(QListView::IconMode);
    m_view->setResizeMode(QListView::Adjust);
    m_view->setMovement(QListView::Static);
    // With uniform sizes the view uses one size hint for every card, which holds because every
    // card has the same size.
    m_view->setUniformItemSizes(true);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setSpacing(2);
    // Parented to the view, the delegate and its picture cache go when the view does.
    m_delegate = new TPhotoCardDelegate(m_view);
    m_view->setItemDelegate(m_delegate);
    layout->addWidget(m_view, 1);
    connect(m_size, &QSlider::valueChanged, this, &TPhotoCards::Relayout);
    connect(m_width, &QSlider::valueChanged, this, [this](int value) {
        // Steps of 20 also when dragged.
        const int stepped = MinWidth + (value - MinWidth + WidthStep / 2) / WidthStep * WidthStep;
        // Dragging to 157 gives 140 + (17 + 10) / 20 * 20 = 160; setValue(160) fires this slot
        // again, and that call goes on to Relayout, so each change lays out once.
        if (stepped != value) {
            m_width->setValue(stepped);
            return;
        }
        Relayout();
    });
    // Activated carries the row as the view's model numbers it.
    connect(m_view, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { Q_EMIT Activated(index.row()); });
    Retranslate();
}

void TPhotoCards::SetSource(QAbstractItemModel* model, TCardOf cardOf)
{
    // Cached pictures belong to the old source, so they are dropped before the new model is shown.
    m_delegate->CardOf = std::move(cardOf);
    m_delegate->Clear();
    m_view->setModel(model);
}

void TPhotoCards::SetCards(QList<TCard> cards)
{
    m_ownCards = std::move(cards);
    QStringList descriptions;
    for (const TCard& card : std::as_const(m_ownCards))
        descriptions << card.Description;
    // The model is made on the first call only; later calls refill it. The callback reads
    // m_ownCards, and a row outside it gives an empty card, painted as "No picture".
    if (!m_ownRows) {
        m_ownRows = new QStringListModel(this);
        SetSource(m_ownRows, [this](int row) { return row >= 0 && row < m_ownCards.size() ? m_ownCards[row] : TCard{}; });
    }
    m_ownRows->setStringList(descriptions);
    // Keys may repeat across card sets, so the pictures scaled for the earlier cards are dropped.
    DataChanged();
}

int TPhotoCards::Count() const
{
    // 0 before any model is set.
    return m_view->model() ? m_view->model()->rowCount() : 0;
}

void TPhotoCards::DataChanged()
{
    // doItemsLayout recomputes the card positions, and update repaints the visible ones.
    m_delegate->Clear();
    m_view->doItemsLayout();
    m_view->viewport()->update();
}

int TPhotoCards::CurrentRow() const
{
    const QModelIndex current = m_view->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void TPhotoCards::Relayout()
{
    // Both sliders are read on each call, so a change of either one also applies the other's
    // current value; the cache is kept, since the new box size gives new keys.
    m_delegate->Lines = m_size->value();
    m_delegate->Width = m_width->value();
    m_view->doItemsLayout();
    m_view->viewport()->update();
}

void TPhotoCards::Retranslate()
{
    m_sizeLabel->setText(tr("Photo size"));
    m_widthLabel->setText(tr("Card width"));
}

void TPhotoCards::changeEvent(QEvent* event)
{
    // The labels are retranslated before the base class handles the event.
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    QWidget::changeEvent(event);
}
