#pragma once
#include "helpers/uResultRec.h"

#include <QRectF>
#include <QString>

#include <vector>

// A report or receipt template: a page and its bands of objects, read from a template file.
// Graphic templates place objects in millimetres; text (dot-matrix) templates in character cells
// (x and width in columns, y and height in lines). The layout turns a template into pages.

struct TReportFont {
    QString Family;
    double Size = 9; // points; unused by text templates
    bool Bold = false;
    bool Italic = false;

    bool operator==(const TReportFont&) const = default;
};

// Which sides of an object's box are ruled.
struct TReportFrame {
    bool Left = false;
    bool Top = false;
    bool Right = false;
    bool Bottom = false;

    bool Any() const { return Left || Top || Right || Bottom; }
    bool operator==(const TReportFrame&) const = default;
};

struct TReportObject {
    enum class TKind { Text, Picture, Line, Frame };
    TKind Kind = TKind::Text;
    QString Name;      // pictures are filled by name (e.g. PictureLogo)
    QRectF Box;        // within the band; a line runs from the top-left to the bottom-right corner
    QString Text;      // with [variable] and [dataset.field] references
    TReportFont Font;
    int Align = 0;     // Qt::Alignment flags
    TReportFrame Frame;
    double LineWidth = 0.2; // mm, for frames and lines
    bool Grow = false;      // the box grows downwards to fit its text
    bool Stretch = false;   // the box reaches down to the bottom of the band as laid out
    bool WordWrap = true;
};

struct TReportBand {
    enum class TKind { Title, PageHeader, ColumnHeader, Data, ColumnFooter, Summary, PageFooter };
    TKind Kind = TKind::Data;
    QString Dataset; // data bands: the dataset whose rows they repeat
    double Height = 0;
    bool Grow = false; // the band grows with objects that grow
    std::vector<TReportObject> Objects;
};

struct TReportTemplate {
    enum class TKind { Graphic, Text };
    QString Name;
    TKind Kind = TKind::Graphic;
    // Graphic: millimetres of the page as printed (landscape already swapped); text: columns
    // and lines of a page.
    double PageWidth = 210;
    double PageHeight = 297;
    double MarginLeft = 10;
    double MarginTop = 10;
    double MarginRight = 10;
    double MarginBottom = 10;
    bool Landscape = false;
    QString Encoding = QStringLiteral("UTF-8"); // text templates: the bytes the printer expects
    std::vector<TReportBand> Bands;

    bool IsText() const { return Kind == TKind::Text; }
    double BodyWidth() const { return PageWidth - MarginLeft - MarginRight; }
    double BodyHeight() const { return PageHeight - MarginTop - MarginBottom; }
    // The picture objects' names, for callers that fill a picture only when the template has it.
    bool HasObject(const QString& name) const;
};

namespace ReportTemplate {

// The extension of template files, without the dot.
QString Extension();

// Reads a template; a file that cannot be read or is not a valid template fails with a message
// that names the file and, for a fault in it, the line.
TResultRec Load(const QString& path, TReportTemplate& result);
TResultRec Parse(const QByteArray& xml, const QString& fileName, TReportTemplate& result);

} // namespace ReportTemplate
