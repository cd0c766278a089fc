#pragma once
#include "data/uItemDbBase.h"

#include <QString>

// The three languages of the user interface, in the order the language combo boxes list them,
// and the language chosen when the station was installed.
class TManagerLanguages {
public:
    static constexpr int Polish = 1;
    static constexpr int English = 2;
    static constexpr int German = 3;
    static constexpr int DefaultLanguage = Polish;

    static TManagerLanguages& Instance();

    TManagerLanguages(const TManagerLanguages&) = delete;
    TManagerLanguages& operator=(const TManagerLanguages&) = delete;

    // Items with Id 1..3 and the language's own name ("Polski", "English", "Deutsch").
    const TItemList<TItemDBBase>& Languages() const { return m_languages; }

    // The language of "db_lang.kvd" in the data folder; English when the file is missing.
    int InstallationLanguage() const;
    // First line trimmed, in any letter case: PL 1, EN 2, DE 3; a missing or empty file or any
    // other text gives English.
    static int LanguageFromFile(const QString& path);
    static int LanguageFromText(const QString& line);

    static bool IsLanguage(int id) { return id >= Polish && id <= German; }
    // "pl", "en", "de"; empty for an id outside 1..3.
    static QString Code(int id);

private:
    TManagerLanguages();
    TItemList<TItemDBBase> m_languages;
};
