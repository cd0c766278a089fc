#pragma once
#include "uReportTemplate.h"

#include <QHash>
#include <QImage>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

// What a template is filled with: variables by name (any letter case), datasets whose rows the
// data bands repeat, and pictures by object name.
struct TReportDataset {
    int RowCount = 0;
    // A field ([dataset.field]) or a per-row variable of the band's rows ([name]); nullopt when
    // the dataset does not know the name (the report's variables are asked then).
    std::function<std::optional<QString>(const QString& name, int row)> Value;
};

class TReportData {
public:
    void SetVariable(const QString& name, const QString& value) { m_variables.insert(name.toLower(), value); }
    std::optional<QString> Variable(const QString& name) const;
    void SetDataset(const QString& name, TReportDataset dataset) { m_datasets.insert(name.toLower(), std::move(dataset)); }
    const TReportDataset* Dataset(const QString& name) const;
    void SetPicture(const QString& name, const QImage& picture) { m_pictures.insert(name.toLower(), picture); }
    QImage Picture(const QString& name) const { return m_pictures.value(name.toLower()); }

private:
    QHash<QString, QString> m_variables;
    QHash<QString, TReportDataset> m_datasets;
    QHash<QString, QImage> m_pictures;
};

// A laid-out page: primitives at absolute positions (millimetres, or character cells of a text
// template), in the order they are drawn.
struct TReportPrimitive {
    TReportObject::TKind Kind = TReportObject::TKind::Text;
    QRectF Box;
    QString Text;
    TReportFont Font;
    int Align = 0;
    bool WordWrap = true;
    TReportFrame Frame;
    double LineWidth = 0.2;
    QString Name;
    QImage Picture;
};

struct TReportPage {
    std::vector<TReportPrimitive> Items;
};

struct TReportDocument {
    QString Name;
    bool Text = false;
    double PageWidth = 0; // as the template's page
    double PageHeight = 0;
    bool Landscape = false;
    QString Encoding;
    std::vector<TReportPage> Pages;
    QStringList Warnings; // unknown variables, bands higher than a page: the template's faults
    bool Cancelled = false;

    // A stable, readable listing of every page and primitive, for golden files.
    QString Dump() const;
};

// The size a text needs; graphic templates measure with the font, text templates by characters.
class IReportMeasure {
public:
    virtual ~IReportMeasure() = default;
    // The height the text needs in a box of the given width (same units as the template).
    virtual double TextHeight(const QString& text, const TReportFont& font, double width, bool wordWrap) const = 0;
};

namespace ReportLayout {

// The space between a text box's edge and its text, in millimetres.
constexpr double TextPadding = 0.5;

std::unique_ptr<IReportMeasure> MeasureFor(const TReportTemplate& report);

// Lays the template out; cancelled() is asked between rows and ends the layout (the document
// then holds what was laid out so far, and Cancelled is set).
struct TOptions {
    std::function<bool()> Cancelled;
    std::function<void(int page)> Progress;
};
TReportDocument Run(const TReportTemplate& report, const TReportData& data, const TOptions& options = {});

// Words of a text wrapped into lines of at most width characters (longer words are cut).
QStringList WrapText(const QString& text, int width, bool wordWrap);

} // namespace ReportLayout
