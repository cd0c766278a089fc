/*
 * Loads the console's message and caption catalogues from the embedded resources. It keeps two
 * pairs: a Polish pair that is always loaded, and an active pair for the chosen language. Every
 * lookup tries the active pair first, then Polish, and at last falls back to the raw id or source
 * text. The constructor must load Polish before it calls SetLanguage, because only SetLanguage
 * fills the active pair.
 */
#include "frmResources.h"

#include "uQuarvexLog.h"

namespace {

// Gives the catalogue file suffix for a language id. Any id other than Polish or German gets "en",
// which matches Normalized.
const char* Code(int language)
{
    switch (language) {
    case TFormResources::Polish:
        return "pl";
    case TFormResources::German:
        return "de";
    default:
        return "en";
    }
}

} // namespace

TFormResources::TFormResources(int language)
{
    // m_language starts at 0, which Normalized never returns. So this first SetLanguage always
    // loads the active pair, even for English.
    Load(m_polish, Polish);
    SetLanguage(language);
}

int TFormResources::Normalized(int language)
{
    return language == Polish || language == English || language == German ? language : English;
}

QString TFormResources::LanguageName(int language)
{
    switch (language) {
    case Polish:
        return QStringLiteral("Polski");
    case German:
        return QStringLiteral("Deutsch");
    default:
        return QStringLiteral("English");
    }
}

void TFormResources::Load(TCatalogue& catalogue, int language)
{
    const QString folder = QStringLiteral(":/quarvex/i18n/");
    const QString code = QLatin1String(Code(language));
    // A missing catalogue is only logged. Its translator then finds nothing, so lookups fall
    // through to Polish.
    if (!catalogue.Messages.load(QStringLiteral("quarvex_") + code, folder))
        qCWarning(lcQuarvexUi) << "no message catalogue for" << code;
    if (!catalogue.Captions.load(QStringLiteral("quarvex_captions_") + code, folder))
        qCWarning(lcQuarvexUi) << "no caption catalogue for" << code;
}

void TFormResources::SetLanguage(int language)
{
    language = Normalized(language);
    // A call that normalizes to the current language reloads nothing. For example, SetLanguage(7)
    // while English is active normalizes to 2 and returns here.
    if (language == m_language)
        return;
    m_language = language;
    Load(m_active, language);
}

QString TFormResources::Message(const char* id) const
{
    // When Polish is the active language, the same text is simply looked up twice.
    for (const TCatalogue* catalogue : {&m_active, &m_polish}) {
        const QString text = catalogue->Messages.translate(nullptr, id);
        if (!text.isEmpty())
            return text;
    }
    return QString::fromLatin1(id);
}

QString TFormResources::Caption(const char* context, const char* source) const
{
    for (const TCatalogue* catalogue : {&m_active, &m_polish}) {
        const QString text = catalogue->Captions.translate(context, source);
        if (!text.isEmpty())
            return text;
    }
    return QString::fromUtf8(source);
}

// Replaces every "%d" with the number. For example, "SQL %d" with 3 gives "SQL 3", and a text
// without the placeholder comes back unchanged.
QString FormatNumber(const QString& text, int number)
{
    QString result = text;
    return result.replace(QLatin1String("%d"), QString::number(number));
}
