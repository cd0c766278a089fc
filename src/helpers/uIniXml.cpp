/*
 * Holds the settings file as an in-memory element tree. The constructor creates a missing file
 * from EmptyDocument(), then Load() parses it into m_root and refuses any document element other
 * than CONFIGURATION. Every read and write goes through FindNode, which walks a slash path and
 * creates missing elements, setting m_changed. Save() serialises the tree and replaces the file
 * through QSaveFile, and the destructor calls it when changes are pending.
 */
#include "uIniXml.h"

#include "uDataFolderAccess.h"
#include "uExceptionLog.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <vector>

// One element. Text counts only while Children is empty: WriteNode drops the text of an element
// that has children, and ReadString ignores it.
struct TIniXml::TNode {
    QString Name;
    QString Text;
    std::vector<std::unique_ptr<TNode>> Children;

    // Returns the first child with that name, so among duplicate siblings only the first is ever
    // read or written.
    TNode* Child(const QString& name) const
    {
        for (const auto& child : Children) {
            if (child->Name == name)
                return child.get();
        }
        return nullptr;
    }
};

namespace {

const QString kDocumentElement = QStringLiteral("CONFIGURATION");

// QSaveFile writes to a temporary file and renames it over fileName on commit, so a failed write
// leaves the old settings file intact.
bool WriteAtomically(const QString& fileName, const QByteArray& content, QString& error)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        error = QStringLiteral("%1: %2").arg(fileName, file.errorString());
        return false;
    }
    // Permissions are set before any byte is written, using the rule for the file's folder.
    file.setPermissions(TDataFolderAccess::SettingsPermissions(QFileInfo(fileName).absolutePath()));
    file.write(content);
    if (!file.commit()) {
        error = QStringLiteral("%1: %2").arg(fileName, file.errorString());
        return false;
    }
    return true;
}

void WriteNode(QXmlStreamWriter& writer, const TIniXml::TNode& node)
{
    writer.writeStartElement(node.Name);
    // Only leaf elements get text. This keeps out of the output the indentation whitespace that
    // Load collected into parent elements.
    if (node.Children.empty())
        writer.writeCharacters(node.Text);
    for (const auto& child : node.Children)
        WriteNode(writer, *child);
    writer.writeEndElement();
}

QLocale StationLocale()
{
    QLocale locale;
    // Group separators are neither written nor accepted, so 1234.5 is stored as "1234.5" (or
    // "1234,5"), with no thousands mark.
    locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return locale;
}

} // namespace

QByteArray TIniXml::EmptyDocument()
{
    return QByteArrayLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CONFIGURATION>\n</CONFIGURATION>\n");
}

TIniXml::TIniXml(const QString& fileName) : m_fileName(fileName.trimmed())
{
    // If creating the empty file fails, m_error keeps the reason and m_root stays null, so the
    // object is unloaded.
    if (!QFile::exists(m_fileName) && !WriteAtomically(m_fileName, EmptyDocument(), m_error))
        return;
    Load();
}

TIniXml::~TIniXml()
{
    // A failed save can only be logged here, since a destructor has no way to report it.
    if (m_changed && !Save())
        LogException(m_error, QStringLiteral("EIniXml"), QStringLiteral("TIniXml"));
}

bool TIniXml::Load()
{
    QFile file(m_fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = QStringLiteral("%1: %2").arg(m_fileName, file.errorString());
        return false;
    }
    QXmlStreamReader reader(&file);
    std::unique_ptr<TNode> root;
    // Stack of open elements; its top receives text and children. The raw pointers stay valid
    // because the tree's unique_ptrs own the nodes.
    std::vector<TNode*> path;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            auto node = std::make_unique<TNode>();
            node->Name = reader.name().toString();
            TNode* raw = node.get();
            if (path.empty()) {
                if (node->Name != kDocumentElement) {
                    // raiseError makes atEnd() true, so the loop stops and the error branch below
                    // reports it.
                    reader.raiseError(QStringLiteral("the document element is not %1").arg(kDocumentElement));
                    break;
                }
                root = std::move(node);
            } else {
                path.back()->Children.push_back(std::move(node));
            }
            path.push_back(raw);
            break;
        }
        case QXmlStreamReader::EndElement:
            path.pop_back();
            break;
        case QXmlStreamReader::Characters:
            // Whitespace between child elements is appended as well; ReadString trims it.
            if (!path.empty())
                path.back()->Text += reader.text();
            break;
        default:
            break;
        }
    }
    // On error m_root is left as it was, so a half-built tree is never installed.
    if (reader.hasError() || !root) {
        m_error = QStringLiteral("%1: line %2: %3")
                      .arg(m_fileName)
                      .arg(reader.lineNumber())
                      .arg(reader.hasError() ? reader.errorString() : QStringLiteral("no document element"));
        return false;
    }
    m_root = std::move(root);
    return true;
}

bool TIniXml::Save()
{
    // With no document this returns false; an unchanged document counts as saved and returns true.
    if (!m_root || !m_changed)
        return m_root != nullptr;
    QByteArray content;
    QXmlStreamWriter writer(&content);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(2);
    writer.writeStartDocument();
    WriteNode(writer, *m_root);
    writer.writeEndDocument();
    // On failure m_changed stays set, so the destructor tries again.
    if (!WriteAtomically(m_fileName, content, m_error))
        return false;
    m_changed = false;
    return true;
}

TIniXml::TNode* TIniXml::FindNode(const QString& key)
{
    if (!m_root)
        return nullptr;
    // Runs of slashes or whitespace separate names: "SCALES/ID_7/ACCURACY" and " SCALES ID_7
    // ACCURACY " give the same three steps.
    static const QRegularExpression separators(QStringLiteral("[/\\s]+"));
    TNode* node = m_root.get();
    for (const QString& name : key.trimmed().split(separators, Qt::SkipEmptyParts)) {
        TNode* child = node->Child(name);
        if (!child) {
            auto made = std::make_unique<TNode>();
            made->Name = name;
            child = made.get();
            // An element that gains a child loses its text, so only leaves hold values.
            node->Text.clear();
            node->Children.push_back(std::move(made));
            // Reads count here too, so reading a missing key makes the next Save write its empty
            // element.
            m_changed = true;
        }
        node = child;
    }
    // A key that is empty or made only of separators resolves to the root, which is refused.
    return node == m_root.get() ? nullptr : node;
}

QString TIniXml::ReadString(const QString& key)
{
    const TNode* node = FindNode(key);
    return node && node->Children.empty() ? node->Text.trimmed() : QString();
}

int TIniXml::ReadInteger(const QString& key)
{
    bool ok = false;
    const int value = ReadString(key).toInt(&ok);
    // Text that is not a whole number in the C format, such as "2.5" or "", reads as 0.
    return ok ? value : 0;
}

bool TIniXml::ReadBool(const QString& key)
{
    return ReadInteger(key) > 0;
}

double TIniXml::ReadFloat(const QString& key)
{
    return TextToFloat(ReadString(key));
}

bool TIniXml::WriteString(const QString& key, const QString& value)
{
    TNode* node = FindNode(key);
    if (!node)
        return false;
    // Writing the same text to a leaf is not a change. Writing to an element with children
    // replaces its whole subtree.
    if (!node->Children.empty() || node->Text != value) {
        node->Children.clear();
        node->Text = value;
        m_changed = true;
    }
    return true;
}

bool TIniXml::WriteInteger(const QString& key, int value)
{
    return WriteString(key, QString::number(value));
}

bool TIniXml::WriteBool(const QString& key, bool value)
{
    return WriteString(key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool TIniXml::WriteFloat(const QString& key, double value)
{
    return WriteString(key, FloatToText(value));
}

QString TIniXml::FloatToText(double value)
{
    return StationLocale().toString(value, 'g', QLocale::FloatingPointShortest);
}

double TIniXml::TextToFloat(const QString& text, bool* ok)
{
    bool parsed = false;
    // Example in a locale with "," as the mark and "." for grouping: "2,5" parses here. "2.5"
    // fails, because grouping is rejected, and then parses as 2.5 in the C locale.
    double value = StationLocale().toDouble(text.trimmed(), &parsed);
    if (!parsed) {
        QLocale c = QLocale::c();
        c.setNumberOptions(QLocale::RejectGroupSeparator);
        value = c.toDouble(text.trimmed(), &parsed);
    }
    if (ok)
        *ok = parsed;
    return parsed ? value : 0.0;
}
