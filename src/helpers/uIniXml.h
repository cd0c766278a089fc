#pragma once
#include <QString>
#include <QStringList>

#include <memory>

// The station's settings file: an XML document whose document element is CONFIGURATION and
// whose keys are element paths ("SCALES/ID_7/ACCURACY"). A missing file is made with an empty
// CONFIGURATION; a file that does not parse leaves the object without a document, and then every
// read gives its neutral value, every write is refused and nothing is ever saved over the file.
// Reading a missing key creates its (empty) elements, as writing does. Changes are saved
// atomically, owner-only, when Save() is called or the object is destroyed, and only if
// something changed.
class TIniXml {
public:
    struct TNode; // one element of the document
    explicit TIniXml(const QString& fileName);
    ~TIniXml();
    TIniXml(const TIniXml&) = delete;
    TIniXml& operator=(const TIniXml&) = delete;

    bool IsLoaded() const { return m_root != nullptr; }
    QString ErrorString() const { return m_error; }
    QString FileName() const { return m_fileName; }
    bool IsChanged() const { return m_changed; }

    QString ReadString(const QString& key);
    int ReadInteger(const QString& key);
    bool ReadBool(const QString& key); // any integer above 0 is true
    double ReadFloat(const QString& key);

    bool WriteString(const QString& key, const QString& value);
    bool WriteInteger(const QString& key, int value);
    bool WriteBool(const QString& key, bool value);
    bool WriteFloat(const QString& key, double value);

    // Writes the document if it changed; false (with ErrorString) when that failed.
    bool Save();
    // Nothing read or written so far is saved: for a file that is only looked at.
    void DiscardChanges() { m_changed = false; }

    // Number text as this station writes it (the locale's decimal mark, no grouping) and read
    // in the locale's format or the C format, whichever parses; 0.0 otherwise.
    static QString FloatToText(double value);
    static double TextToFloat(const QString& text, bool* ok = nullptr);
    // The three lines a new settings file holds.
    static QByteArray EmptyDocument();

private:
    TNode* FindNode(const QString& key);
    bool Load();

    QString m_fileName;
    std::unique_ptr<TNode> m_root;
    QString m_error;
    bool m_changed = false;
};
