#pragma once
#include <QColor>
#include <QFont>
#include <QHash>
#include <QPixmap>
#include <QWidget>

// The big mass display of a station: the value in bold digits as large as the widget allows,
// the unit beside it, smaller, on the baseline of the digits. During a vehicle pass the value
// changes with every sample, so the digits are drawn from a cache of glyph pictures: at this
// size the raster engine would otherwise fill each glyph as a path on every repaint.
class TMassDisplay : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString text READ text)
public:
    explicit TMassDisplay(QWidget* parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString& text);
    QString Unit() const { return m_unit; }
    void SetUnit(const QString& unit);
    QColor Background() const { return m_background; }
    QColor Foreground() const { return m_foreground; }
    void SetColors(const QColor& background, const QColor& foreground);
    // The unit is left out while the value is not a weight ("---").
    bool UnitShown() const;
    QFont UnitFont() const { return m_unitFont; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Fit();
    void ClearCache();
    const QPixmap& Glyph(QChar c);

    QString m_text;
    QString m_unit;
    QColor m_background = Qt::white;
    QColor m_foreground = Qt::black;
    QFont m_unitFont;
    qsizetype m_fittedLength = -1; // the fonts suit texts of this length (digits have one width)
    bool m_fittedUnitShown = false;
    QHash<QChar, QPixmap> m_glyphs;
};
