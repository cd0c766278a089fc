#pragma once
#include <QString>
#include <QTranslator>

// The console's texts in one language, read from the catalogue embedded in the library. Its
// translators are never installed in the host's application (that would change the host's own
// texts): each console window looks its texts up here and keeps a language of its own.
class TFormResources {
public:
    enum TLanguage { Polish = 1, English = 2, German = 3 };

    explicit TFormResources(int language = English);
    TFormResources(const TFormResources&) = delete;
    TFormResources& operator=(const TFormResources&) = delete;

    // 1, 2 or 3 stay; any other id gives English.
    static int Normalized(int language);
    // The language's own name, as the language chooser lists it.
    static QString LanguageName(int language);

    void SetLanguage(int language);
    int Language() const { return m_language; }
    // A message by its id; a text the language lacks comes in Polish, else as the id itself.
    QString Message(const char* id) const;
    // A caption by its class and English text; a caption the language lacks comes in Polish,
    // else in English.
    QString Caption(const char* context, const char* source) const;

private:
    struct TCatalogue {
        QTranslator Messages;
        QTranslator Captions;
    };
    static void Load(TCatalogue& catalogue, int language);

    int m_language = 0;
    TCatalogue m_active;
    TCatalogue m_polish;
};

// "SQL %d" and the like: the catalogue keeps the printf-style placeholder of the original texts.
QString FormatNumber(const QString& text, int number);
