/*
 * Reads template XML in one pass over a QXmlStreamReader into a TReportTemplate. Read checks the
 * <report> root and its kind, then handles page, font and band elements in the order they appear.
 * A <font> element changes a running default font that later objects copy. Because of that, it
 * affects only the objects after it. Each helper returns false up the chain on the first fault;
 * Fail keeps only that first message, with the file name and line. Parse resets the result and
 * runs the reader; Load reads the file and passes its bytes and bare file name to Parse.
 */
#include "uReportTemplate.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>
#include <QXmlStreamReader>

#include <optional>

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("ReportTemplate", text);
}

// Reads one template; the first fault stops it with a message naming the line.
class TTemplateReader {
public:
    // The file name is used only in error messages.
    TTemplateReader(const QByteArray& xml, QString fileName) : m_xml(xml), m_fileName(std::move(fileName)) {}

    bool Read(TReportTemplate& result)
    {
        // readNextStartElement passes over the XML prolog and comments. So the first element found
        // must be report.
        if (!m_xml.readNextStartElement() || m_xml.name() != QLatin1String("report"))
            return Fail(Tr("the file is not a report template (no <report> element)"));
        result.Name = m_xml.attributes().value(QLatin1String("name")).toString();
        const QStringView kind = m_xml.attributes().value(QLatin1String("kind"));
        // A missing kind means a graphic template.
        if (kind.isEmpty() || kind == QLatin1String("graphic"))
            result.Kind = TReportTemplate::TKind::Graphic;
        else if (kind == QLatin1String("text"))
            result.Kind = TReportTemplate::TKind::Text;
        else
            return Fail(Tr("unknown report kind \"%1\"").arg(kind));
        // These are set before any <page> is read, so a text template's page attributes default to
        // 80 columns, 66 lines and no margins.
        if (result.IsText()) {
            // A dot-matrix page has no margins of its own: the printer's form sets them.
            result.MarginLeft = result.MarginTop = result.MarginRight = result.MarginBottom = 0;
            result.PageWidth = 80;
            result.PageHeight = 66;
        }
        while (m_xml.readNextStartElement()) {
            const QStringView name = m_xml.name();
            if (name == QLatin1String("page")) {
                if (!ReadPage(result))
                    return false;
            } else if (name == QLatin1String("font")) {
                // Only the font element's attributes count; anything inside it is skipped.
                if (!ReadFont(m_font))
                    return false;
                m_xml.skipCurrentElement();
            } else if (name == QLatin1String("band")) {
                TReportBand band;
                if (!ReadBand(band))
                    return false;
                result.Bands.push_back(std::move(band));
            } else {
                return Fail(Tr("unknown element <%1>").arg(name));
            }
        }
        // readNextStartElement also returns false on a malformed document, so the stream error is
        // checked here.
        if (m_xml.hasError())
            return Fail(m_xml.errorString());
        // For example, a 210 mm page with left and right margins of 110 and 100 leaves a width of
        // 0 and fails.
        if (result.BodyWidth() <= 0 || result.BodyHeight() <= 0)
            return Fail(Tr("the margins leave no room on the page"));
        return true;
    }

    QString Error() const { return m_error; }

private:
    bool Fail(const QString& reason)
    {
        // Later faults, reported as the failure unwinds, do not replace the first message.
        if (m_error.isEmpty())
            m_error = Tr("%1, line %2: %3").arg(m_fileName).arg(m_xml.lineNumber()).arg(reason);
        return false;
    }

    std::optional<double> Number(QLatin1String attribute, double fallback)
    {
        const QStringView text = m_xml.attributes().value(attribute);
        // An absent or empty attribute gives the fallback. A value such as "-1" or "abc" fails,
        // and std::nullopt tells the caller to return false without a message of its own.
        if (text.isEmpty())
            return fallback;
        bool ok = false;
        const double value = text.toDouble(&ok);
        if (!ok || value < 0) {
            Fail(Tr("\"%1\" is not a number of zero or more in %2").arg(text, QString(attribute)));
            return std::nullopt;
        }
        return value;
    }

    std::optional<bool> Flag(QLatin1String attribute, bool fallback)
    {
        const QStringView text = m_xml.attributes().value(attribute);
        if (text.isEmpty())
            return fallback;
        // Only the exact words true, false, 1 and 0 are accepted, with letter case counting.
        if (text == QLatin1String("true") || text == QLatin1String("1"))
            return true;
        if (text == QLatin1String("false") || text == QLatin1String("0"))
            return false;
        Fail(Tr("\"%1\" is not true or false in %2").arg(text, QString(attribute)));
        return std::nullopt;
    }

    bool ReadPage(TReportTemplate& result)
    {
        const auto width = Number(QLatin1String("width"), result.PageWidth);
        const auto height = Number(QLatin1String("height"), result.PageHeight);
        // The shared margin defaults to the current left margin, and each side defaults to the
        // shared margin. For example, margin="5" margin-top="20" gives 5 on the left, right and
        // bottom, and 20 at the top.
        const auto margin = Number(QLatin1String("margin"), result.MarginLeft);
        if (!width || !height || !margin)
            return false;
        const auto left = Number(QLatin1String("margin-left"), *margin);
        const auto top = Number(QLatin1String("margin-top"), *margin);
        const auto right = Number(QLatin1String("margin-right"), *margin);
        const auto bottom = Number(QLatin1String("margin-bottom"), *margin);
        if (!left || !top || !right || !bottom)
            return false;
        const QStringView orientation = m_xml.attributes().value(QLatin1String("orientation"));
        if (!orientation.isEmpty() && orientation != QLatin1String("portrait") &&
            orientation != QLatin1String("landscape"))
            return Fail(Tr("unknown orientation \"%1\"").arg(orientation));
        // A missing orientation means portrait.
        result.Landscape = orientation == QLatin1String("landscape");
        // Width and height are the paper's; landscape turns it.
        result.PageWidth = result.Landscape ? *height : *width;
        result.PageHeight = result.Landscape ? *width : *height;
        result.MarginLeft = *left;
        result.MarginTop = *top;
        result.MarginRight = *right;
        result.MarginBottom = *bottom;
        const QStringView encoding = m_xml.attributes().value(QLatin1String("encoding"));
        if (!encoding.isEmpty()) {
            // The name is checked by building an encoder for it. It is stored as written.
            if (!QStringEncoder(encoding.toLatin1().constData()).isValid())
                return Fail(Tr("unknown encoding \"%1\"").arg(encoding));
            result.Encoding = encoding.toString();
        }
        m_xml.skipCurrentElement();
        return true;
    }

    bool ReadFont(TReportFont& font)
    {
        const QStringView family = m_xml.attributes().value(QLatin1String("font"));
        if (!family.isEmpty())
            font.Family = family.toString();
        // When both font and family are given, family wins, since it is read second.
        const QStringView familyAttr = m_xml.attributes().value(QLatin1String("family"));
        if (!familyAttr.isEmpty())
            font.Family = familyAttr.toString();
        const auto size = Number(QLatin1String("size"), font.Size);
        const auto bold = Flag(QLatin1String("bold"), font.Bold);
        const auto italic = Flag(QLatin1String("italic"), font.Italic);
        if (!size || !bold || !italic)
            return false;
        // Number accepts zero, so a size of 0 is refused here.
        if (*size <= 0)
            return Fail(Tr("a font size must be above zero"));
        // The font is changed only after every attribute has parsed.
        font.Size = *size;
        font.Bold = *bold;
        font.Italic = *italic;
        return true;
    }

    bool ReadBand(TReportBand& band)
    {
        static const std::pair<const char*, TReportBand::TKind> kinds[] = {
            {"title", TReportBand::TKind::Title},
            {"page-header", TReportBand::TKind::PageHeader},
            {"column-header", TReportBand::TKind::ColumnHeader},
            {"data", TReportBand::TKind::Data},
            {"column-footer", TReportBand::TKind::ColumnFooter},
            {"summary", TReportBand::TKind::Summary},
            {"page-footer", TReportBand::TKind::PageFooter},
        };
        const QStringView kind = m_xml.attributes().value(QLatin1String("kind"));
        bool known = false;
        for (const auto& [key, value] : kinds)
            if (kind == QLatin1String(key)) {
                band.Kind = value;
                known = true;
            }
        // A band without a kind attribute compares as empty and fails here.
        if (!known)
            return Fail(Tr("unknown band kind \"%1\"").arg(kind));
        band.Dataset = m_xml.attributes().value(QLatin1String("dataset")).toString();
        if (band.Kind == TReportBand::TKind::Data && band.Dataset.isEmpty())
            return Fail(Tr("a data band needs a dataset"));
        // A band's height defaults to 0 and its grow flag to false.
        const auto height = Number(QLatin1String("height"), 0);
        const auto grow = Flag(QLatin1String("grow"), false);
        if (!height || !grow)
            return false;
        band.Height = *height;
        band.Grow = *grow;
        // Every child of a band must be an object; ReadObject fails on any other element.
        while (m_xml.readNextStartElement()) {
            TReportObject object;
            if (!ReadObject(object))
                return false;
            band.Objects.push_back(std::move(object));
        }
        // Fail returns false, so a stream error makes the band fail.
        return !m_xml.hasError() || Fail(m_xml.errorString());
    }

    bool ReadObject(TReportObject& object)
    {
        const QStringView element = m_xml.name();
        if (element == QLatin1String("text"))
            object.Kind = TReportObject::TKind::Text;
        else if (element == QLatin1String("picture"))
            object.Kind = TReportObject::TKind::Picture;
        else if (element == QLatin1String("line"))
            object.Kind = TReportObject::TKind::Line;
        else if (element == QLatin1String("frame"))
            object.Kind = TReportObject::TKind::Frame;
        else
            return Fail(Tr("unknown object <%1>").arg(element));
        object.Name = m_xml.attributes().value(QLatin1String("name")).toString();
        const auto x = Number(QLatin1String("x"), 0);
        const auto y = Number(QLatin1String("y"), 0);
        const auto width = Number(QLatin1String("width"), 0);
        const auto height = Number(QLatin1String("height"), 0);
        // The line width defaults to the struct's 0.2 mm; word wrap defaults to on.
        const auto lineWidth = Number(QLatin1String("line-width"), object.LineWidth);
        const auto grow = Flag(QLatin1String("grow"), false);
        const auto stretch = Flag(QLatin1String("stretch"), false);
        const auto wrap = Flag(QLatin1String("wrap"), true);
        if (!x || !y || !width || !height || !lineWidth || !grow || !stretch || !wrap)
            return false;
        object.Box = QRectF(*x, *y, *width, *height);
        object.LineWidth = *lineWidth;
        object.Grow = *grow;
        object.Stretch = *stretch;
        object.WordWrap = *wrap;
        // The object starts from the running font, and the object element's own font attributes
        // then override it.
        object.Font = m_font;
        if (!ReadFont(object.Font) || !ReadAlign(object.Align) || !ReadFrame(object))
            return false;
        if (object.Kind == TReportObject::TKind::Text) {
            // Child elements inside a text object are an error, not text.
            object.Text = m_xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
            if (m_xml.hasError())
                return Fail(m_xml.errorString());
        } else {
            m_xml.skipCurrentElement();
        }
        return true;
    }

    bool ReadAlign(int& align)
    {
        int horizontal = Qt::AlignLeft;
        int vertical = Qt::AlignTop;
        const QStringView text = m_xml.attributes().value(QLatin1String("align"));
        // A later word replaces an earlier one on the same axis. For example, "right middle" gives
        // AlignRight|AlignVCenter, and an empty attribute gives left and top.
        for (const QStringView word : text.split(u' ', Qt::SkipEmptyParts)) {
            if (word == QLatin1String("left"))
                horizontal = Qt::AlignLeft;
            else if (word == QLatin1String("center"))
                horizontal = Qt::AlignHCenter;
            else if (word == QLatin1String("right"))
                horizontal = Qt::AlignRight;
            else if (word == QLatin1String("top"))
                vertical = Qt::AlignTop;
            else if (word == QLatin1String("middle"))
                vertical = Qt::AlignVCenter;
            else if (word == QLatin1String("bottom"))
                vertical = Qt::AlignBottom;
            else
                return Fail(Tr("unknown alignment \"%1\"").arg(word));
        }
        align = horizontal | vertical;
        return true;
    }

    bool ReadFrame(TReportObject& object)
    {
        const QStringView text = m_xml.attributes().value(QLatin1String("frame"));
        TReportFrame& frame = object.Frame;
        // A frame object without the attribute is ruled on all four sides. Other objects start
        // with no sides.
        if (object.Kind == TReportObject::TKind::Frame && text.isEmpty())
            frame = {true, true, true, true};
        for (const QStringView word : text.split(u' ', Qt::SkipEmptyParts)) {
            // Words only add sides, so "top all" and "all" both give all four sides.
            if (word == QLatin1String("all"))
                frame = {true, true, true, true};
            else if (word == QLatin1String("left"))
                frame.Left = true;
            else if (word == QLatin1String("top"))
                frame.Top = true;
            else if (word == QLatin1String("right"))
                frame.Right = true;
            else if (word == QLatin1String("bottom"))
                frame.Bottom = true;
            else
                return Fail(Tr("unknown frame side \"%1\"").arg(word));
        }
        return true;
    }

    QXmlStreamReader m_xml;
    QString m_fileName;
    QString m_error;
    // The running font of objects that come before any <font> element; its size and style take the
    // TReportFont defaults.
    TReportFont m_font{QStringLiteral("DejaVu Sans")};
};

} // namespace

bool TReportTemplate::HasObject(const QString& name) const
{
    // Objects of every kind are searched, not only pictures. The names match without regard to
    // letter case.
    for (const TReportBand& band : Bands)
        for (const TReportObject& object : band.Objects)
            if (object.Name.compare(name, Qt::CaseInsensitive) == 0)
                return true;
    return false;
}

QString ReportTemplate::Extension()
{
    return QStringLiteral("ort");
}

TResultRec ReportTemplate::Parse(const QByteArray& xml, const QString& fileName, TReportTemplate& result)
{
    TResultRec outcome;
    // The reset keeps nothing from an earlier template. After a failure, the result may still hold
    // what was read before the fault.
    result = TReportTemplate{};
    TTemplateReader reader(xml, fileName);
    if (!reader.Read(result)) {
        outcome.ErrorMessage = reader.Error();
        return outcome;
    }
    outcome.Success = true;
    return outcome;
}

TResultRec ReportTemplate::Load(const QString& path, TReportTemplate& result)
{
    QFile file(path);
    // The message shows the path with the platform's separators, together with the file's own
    // error text.
    if (!file.open(QIODevice::ReadOnly)) {
        TResultRec outcome;
        //% "The report template %1 cannot be read: %2"
        outcome.ErrorMessage =
            qtTrId("strtxtReportTemplate001").arg(QDir::toNativeSeparators(path), file.errorString());
        return outcome;
    }
    // Messages from the parse name only the file, not its folder.
    return Parse(file.readAll(), QFileInfo(path).fileName(), result);
}
