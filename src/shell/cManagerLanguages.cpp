/*
 * Builds the fixed list of three interface languages once, on first use. It maps the first line of
 * the installation file, and each id, to a language.
 */
#include "cManagerLanguages.h"

#include "helpers/uHelpFunctions.h"

#include <QFile>

TManagerLanguages& TManagerLanguages::Instance()
{
    static TManagerLanguages instance;
    return instance;
}

TManagerLanguages::TManagerLanguages()
{
    const QString names[] = {QStringLiteral("Polski"), QStringLiteral("English"), QStringLiteral("Deutsch")};
    for (int id = Polish; id <= German; ++id) {
        auto item = std::make_unique<TItemDBBase>();
        item->SetId(id);
        // Ids run from Polish to German, so id - Polish indexes names from 0.
        item->SetName(names[id - Polish]);
        // The items start unmodified, so the fixed list never reads as a change.
        item->SetIsModified(false);
        m_languages.push_back(std::move(item));
    }
}

int TManagerLanguages::InstallationLanguage() const
{
    return LanguageFromFile(THelpFunctions::LanguageFile());
}

int TManagerLanguages::LanguageFromFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return English;
    // Only the first line counts; a short read keeps a stray large file from being loaded whole.
    return LanguageFromText(QString::fromUtf8(file.readLine(256)));
}

int TManagerLanguages::LanguageFromText(const QString& line)
{
    QString text = line;
    // Installers on Windows often write a byte-order mark before the code.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    // For example, a line "de\r\n" trims to "de" and becomes "DE", which gives German.
    text = text.trimmed().toUpper();
    if (text == QLatin1String("PL"))
        return Polish;
    if (text == QLatin1String("DE"))
        return German;
    return English;
}

QString TManagerLanguages::Code(int id)
{
    switch (id) {
    case Polish:
        return QStringLiteral("pl");
    case English:
        return QStringLiteral("en");
    case German:
        return QStringLiteral("de");
    default:
        return {};
    }
}
