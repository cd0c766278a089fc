/*
 * Shows captioned pictures as a wrapping grid of equal cards in a QListView. SetCards fills a
 * QStandardItemModel with each caption as display text and its image, shrunk if tall, under
 * kPictureRole. TCardDelegate paints each card from those two values at CardSize, which the two
 * sliders set. A slider change calls Relayout, which sets the view's grid to the card size plus
 * spacing, so the grid follows the delegate's size hint. A double click on a card emits
 * PictureActivated with its row.
 */
#include "uPictureCards.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QSlider>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {
// Custom item role under which each item keeps its QImage, apart from the caption in the display
// role.
constexpr int kPictureRole = Qt::UserRole + 1;
constexpr int kSpacing = 6;
// Pictures are kept about as large as the largest card: painting scales them every time.
constexpr int kKeptHeight = 480;

class TCardDelegate : public QStyledItemDelegate {
public:
    // Keeps a reference to the cards widget to read CardSize; the delegate is parented to that
    // widget's view.
    explicit TCardDelegate(const TPictureCards& cards, QObject* parent)
        : QStyledItemDelegate(parent), m_cards(cards)
    {
    }

    // Every item gets the same size, which suits the view's uniform item sizes.
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        return m_cards.CardSize();
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        painter->save();
        // The card is inset by one pixel on each side, so neighbouring frames do not touch.
        const QRect card = option.rect.adjusted(1, 1, -1, -1);
        const bool selected = option.state & QStyle::State_Selected;
        painter->fillRect(card, option.palette.base());
        painter->setPen(selected ? option.palette.highlight().color() : option.palette.mid().color());
        // The extra -1 keeps the one-pixel border inside the card, since drawRect with a pen
        // covers one pixel past the right and bottom edges.
        painter->drawRect(card.adjusted(0, 0, -1, -1));
        const int line = option.fontMetrics.height();
        // The caption takes one text line at the card's top, 4 px in from each side.
        QRect caption(card.left() + 4, card.top() + 2, card.width() - 8, line);
        if (selected)
            painter->fillRect(caption.adjusted(-3, -1, 3, 1), option.palette.highlight());
        painter->setPen(selected ? option.palette.highlightedText().color() : option.palette.text().color());
        painter->drawText(
            caption, Qt::AlignLeft | Qt::AlignVCenter,
            option.fontMetrics.elidedText(index.data().toString(), Qt::ElideRight, caption.width()));
        const QImage picture = index.data(kPictureRole).value<QImage>();
        // The picture area starts 4 px below the caption, ends 3 px above the card's bottom and
        // keeps 3-px side margins. Short cards can leave it empty or negative, which the check
        // below skips.
        const QRect room(card.left() + 3, caption.bottom() + 4, card.width() - 6,
                         card.bottom() - caption.bottom() - 6);
        if (!picture.isNull() && room.width() > 0 && room.height() > 0) {
            // Scaling happens on every paint, keeping the aspect ratio, with the result centred in
            // the area; this is why SetCards caps stored heights.
            const QImage fitted = picture.scaled(room.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
            const QPoint at(room.left() + (room.width() - fitted.width()) / 2,
                            room.top() + (room.height() - fitted.height()) / 2);
            painter->drawImage(at, fitted);
        }
        painter->restore();
    }

private:
    const TPictureCards& m_cards;
};

// Single and page steps are the same, so keyboard and click moves go in whole steps.
QSlider* Slider(const QString& name, int minimum, int maximum, int step, int value, QWidget* parent)
{
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setObjectName(name);
    slider->setRange(minimum, maximum);
    slider->setSingleStep(step);
    slider->setPageStep(step);
    slider->setValue(value);
    slider->setMinimumWidth(100);
    return slider;
}
} // namespace

TPictureCards::TPictureCards(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TPictureCards"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* sliders = new QHBoxLayout;
    lblLines = new QLabel(this);
    // The lines slider starts at InitialLines and the width slider at its minimum.
    sliderLines = Slider(QStringLiteral("sliderLines"), MinLines, MaxLines, 1, InitialLines, this);
    lblWidth = new QLabel(this);
    sliderWidth = Slider(QStringLiteral("sliderWidth"), MinWidth, MaxWidth, WidthStep, MinWidth, this);
    // The width moves in whole steps, also when dragged.
    connect(sliderWidth, &QSlider::valueChanged, this, [this](int value) {
        // Rounds to the nearest step from MinWidth: a drag to 157 gives 140 + round(17 / 20) * 20
        // = 160. Setting 160 fires valueChanged again, and only that settled value reaches
        // Relayout.
        const int stepped = MinWidth + qRound(double(value - MinWidth) / WidthStep) * WidthStep;
        if (stepped != value)
            sliderWidth->setValue(stepped);
        else
            Relayout();
    });
    connect(sliderLines, &QSlider::valueChanged, this, &TPictureCards::Relayout);
    sliders->addWidget(lblLines);
    sliders->addWidget(sliderLines, 1);
    sliders->addSpacing(12);
    sliders->addWidget(lblWidth);
    sliders->addWidget(sliderWidth, 1);
    layout->addLayout(sliders);

    m_model = new QStandardItemModel(this);
    m_view = new QListView(this);
    m_view->setObjectName(QStringLiteral("viewPictures"));
    m_view->setViewMode(QListView::IconMode);
    m_view->setFlow(QListView::LeftToRight);
    m_view->setWrapping(true);
    m_view->setResizeMode(QListView::Adjust);
    m_view->setMovement(QListView::Static);
    m_view->setUniformItemSizes(true);
    m_view->setSpacing(kSpacing / 2);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The delegate receives this widget so its size hint follows the sliders.
    m_view->setItemDelegate(new TCardDelegate(*this, m_view));
    m_view->setModel(m_model);
    connect(m_view, &QListView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid())
            Q_EMIT PictureActivated(index.row());
    });
    layout->addWidget(m_view, 1);
    // Labels and grid are set once here; later updates come from LanguageChange and slider
    // signals.
    Retranslate();
    Relayout();
}

void TPictureCards::SetCards(const QList<TCard>& cards)
{
    m_model->clear();
    for (const TCard& card : cards) {
        auto* item = new QStandardItem(card.Caption);
        item->setToolTip(card.Caption);
        // Pictures over 480 px high are shrunk to that height, keeping their aspect. A 1920x1080
        // image becomes about 853x480. Smaller and null images are stored as they are.
        item->setData(card.Picture.height() > kKeptHeight
                          ? card.Picture.scaledToHeight(kKeptHeight, Qt::SmoothTransformation)
                          : card.Picture,
                      kPictureRole);
        m_model->appendRow(item);
    }
}

int TPictureCards::Count() const
{
    return m_model->rowCount();
}

QSize TPictureCards::CardSize() const
{
    // Height is counted in text lines: 5 lines of a 16-px font give an 80-px card.
    return {sliderWidth->value(), sliderLines->value() * fontMetrics().height()};
}

void TPictureCards::Relayout()
{
    // The grid cell adds kSpacing in both directions around each card.
    m_view->setGridSize(CardSize() + QSize(kSpacing, kSpacing));
}

void TPictureCards::Retranslate()
{
    lblLines->setText(tr("Card height"));
    lblWidth->setText(tr("Card width"));
    // The tooltips copy the label texts, so they change language with them.
    sliderLines->setToolTip(lblLines->text());
    sliderWidth->setToolTip(lblWidth->text());
}

void TPictureCards::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    QWidget::changeEvent(event);
}
