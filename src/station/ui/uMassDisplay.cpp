/*
 * Draws a mass reading and its unit as one large widget. setText and SetUnit store their strings,
 * and resizeEvent and SetUnit always call Fit, which picks the digit and unit fonts from the
 * widget's size. paintEvent draws a rounded frame, then the value one character at a time from
 * Glyph's pixmap cache, then the unit in m_unitFont on the digits' baseline. Each cached pixmap
 * holds both the digit font and the foreground colour, so the cache is emptied when either
 * changes.
 */
#include "uMassDisplay.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
constexpr int kMargin = 12;
constexpr double kDigitsByHeight = 0.72; // the digits fill most of the height
constexpr double kUnitByDigits = 0.3;
const QString NoValue = QStringLiteral("---");
} // namespace

TMassDisplay::TMassDisplay(QWidget* parent) : QWidget(parent)
{
    // Everything is painted here, the rounded corners on the window's colour.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    QFont digits = font();
    digits.setBold(true);
    setFont(digits);
    m_unitFont = digits;
}

void TMassDisplay::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    // A refit is needed only when the length or the unit's visibility changes, since digits share
    // one width. Going from "99.5" to "100.5" adds a character and refits; "99.5" to "98.7" does
    // not.
    if (m_text.size() != m_fittedLength || UnitShown() != m_fittedUnitShown)
        Fit();
    update();
}

void TMassDisplay::SetUnit(const QString& unit)
{
    if (unit == m_unit)
        return;
    m_unit = unit;
    // The unit's width is part of the width Fit needs, so any new unit refits.
    Fit();
    update();
}

void TMassDisplay::SetColors(const QColor& background, const QColor& foreground)
{
    if (background == m_background && foreground == m_foreground)
        return;
    m_background = background;
    m_foreground = foreground;
    // The old colours are drawn into the cached glyphs, so they must be rendered again.
    m_glyphs.clear();
    update();
}

bool TMassDisplay::UnitShown() const
{
    // Empty text and the "---" placeholder show no unit.
    return !m_unit.isEmpty() && !m_text.isEmpty() && m_text != NoValue;
}

QSize TMassDisplay::sizeHint() const
{
    return {400, 150};
}

QSize TMassDisplay::minimumSizeHint() const
{
    return {120, 40};
}

void TMassDisplay::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Fit();
}

// The largest bold digits the height allows, smaller when the value and unit are wider than the
// widget. Digits share one width in the fonts in use, so a new value of the same length fits too.
void TMassDisplay::Fit()
{
    const bool unitShown = UnitShown();
    QFont digits = font();
    digits.setBold(true);
    // For a widget 150 pixels high, the digits get int(150 * 0.72) = 108 px and the unit int(108 *
    // 0.3) = 32 px. The floors of 12 and 10 px keep a tiny widget readable.
    digits.setPixelSize(std::max(12, int(height() * kDigitsByHeight)));
    QFont unit = digits;
    unit.setPixelSize(std::max(10, int(digits.pixelSize() * kUnitByDigits)));
    // Empty text is measured as one digit, so the fonts still suit a first value of that length.
    const QString text = m_text.isEmpty() ? QStringLiteral("0") : m_text;
    const int needed = QFontMetrics(digits).horizontalAdvance(text) +
                       (unitShown ? unit.pixelSize() / 3 + QFontMetrics(unit).horizontalAdvance(m_unit) : 0);
    const int room = width() - 2 * kMargin;
    // Both fonts shrink by the same factor. If the text needs 500 px and a 400-px-wide widget has
    // 376 px of room, k = 0.752 and 108-px digits become 81 px. max(room, 1) keeps k above zero
    // when the margins alone exceed the width.
    if (needed > room && needed > 0) {
        const double k = double(std::max(room, 1)) / needed;
        digits.setPixelSize(std::max(12, int(digits.pixelSize() * k)));
        unit.setPixelSize(std::max(10, int(unit.pixelSize() * k)));
    }
    // The cache is dropped only when the digit font really changes, so a refit that lands on the
    // same size keeps it.
    if (digits != font()) {
        setFont(digits);
        m_glyphs.clear();
    }
    m_unitFont = unit;
    m_fittedLength = m_text.size();
    m_fittedUnitShown = unitShown;
}

const QPixmap& TMassDisplay::Glyph(QChar c)
{
    const auto found = m_glyphs.constFind(c);
    if (found != m_glyphs.constEnd())
        return *found;
    const QFontMetricsF metrics(font());
    const qreal ratio = devicePixelRatioF();
    // The pixmap is as wide as the advance, or as the ink when the glyph overhangs it, plus 2
    // pixels of slack.
    const qreal right = std::max(metrics.horizontalAdvance(c), metrics.boundingRect(c).right());
    const QSize size(int(std::ceil(right)) + 2, int(std::ceil(metrics.height())));
    // The pixmap is sized in device pixels so glyphs stay sharp at any screen scale.
    QPixmap picture(size * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setFont(font());
    painter.setPen(m_foreground);
    painter.drawText(QPointF(0, metrics.ascent()), QString(c));
    return *m_glyphs.insert(c, picture);
}

void TMassDisplay::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x9e, 0x9e, 0x9e), 2));
    painter.setBrush(m_background);
    painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 6, 6);

    const QFontMetricsF digits(font());
    const QFontMetricsF unit(m_unitFont);
    const bool unitShown = UnitShown();
    qreal valueWidth = 0;
    // The widths are summed with the same per-character advances used to place the glyphs, so
    // centring and drawing agree.
    for (const QChar c : m_text)
        valueWidth += digits.horizontalAdvance(c);
    const qreal gap = unitShown ? m_unitFont.pixelSize() / 3.0 : 0;
    const qreal unitWidth = unitShown ? unit.horizontalAdvance(m_unit) : 0;
    // Value, gap and unit are centred together as one block.
    qreal x = (width() - valueWidth - gap - unitWidth) / 2;
    const qreal top = (height() - digits.height()) / 2;
    for (const QChar c : m_text) {
        painter.drawPixmap(QPointF(x, top), Glyph(c));
        x += digits.horizontalAdvance(c);
    }
    if (unitShown) {
        painter.setFont(m_unitFont);
        painter.setPen(m_foreground);
        // top + ascent is the digits' baseline, so the smaller unit sits on the same line as the
        // value.
        painter.drawText(QPointF(x + gap, top + digits.ascent()), m_unit);
    }
}
