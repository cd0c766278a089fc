/*
 * Switches the application's translations to one language. SetActiveLanguage checks the id and
 * removes every translator it installed before. It then installs the program's message and caption
 * catalogues for the chosen language and its fallbacks, then one Qt catalogue, and emits
 * LanguageChanged. Each installed translator stays owned in m_translators until RemoveTranslators
 * takes it off the application and frees it; the destructor does this too.
 */
#include "dmLang.h"

#include "cManagerLanguages.h"
#include "helpers/uHelpFunctions.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLoggingCategory>
#include <QTranslator>

Q_LOGGING_CATEGORY(lcLang, "ortavel.shell.lang", QtInfoMsg)

TdmLang::TdmLang(QObject* parent, const QString& catalogueFolder)
    : QObject(parent), m_catalogueFolder(catalogueFolder)
{
}

TdmLang::~TdmLang()
{
    RemoveTranslators();
}

int TdmLang::SetActiveLanguage(int id)
{
    if (!TManagerLanguages::IsLanguage(id)) {
        qCWarning(lcLang) << "unknown language" << id << "- using the default language";
        id = TManagerLanguages::DefaultLanguage;
    }
    // Asking again for the language already active reinstalls nothing and emits no signal.
    if (id == m_active)
        return m_active;

    RemoveTranslators();
    // Searched in this order; Qt asks the most recently installed translator first.
    std::vector<int> search{id};
    for (int fallback : {TManagerLanguages::Polish, TManagerLanguages::English})
        if (fallback != id)
            search.push_back(fallback);
    // Installed back to front. For English the list is English, Polish, so Polish goes in first
    // and English, installed last, is asked first.
    for (auto language = search.rbegin(); language != search.rend(); ++language) {
        const QString code = TManagerLanguages::Code(*language);
        Install(m_catalogueFolder, QStringLiteral("ortavel_") + code);
        Install(m_catalogueFolder, QStringLiteral("ortavel_captions_") + code);
    }
    InstallQtTranslations(TManagerLanguages::Code(id));

    m_active = id;
    qCDebug(lcLang) << "active language" << id;
    Q_EMIT LanguageChanged(id);
    return m_active;
}

void TdmLang::Install(const QString& folder, const QString& fileName)
{
    auto translator = std::make_unique<QTranslator>();
    // A missing file is only logged. That catalogue is skipped, and the fallbacks still answer.
    if (!translator->load(fileName, folder)) {
        qCWarning(lcLang) << "no translation file" << fileName << "in" << folder;
        return;
    }
    QCoreApplication::installTranslator(translator.get());
    m_translators.push_back(std::move(translator));
}

void TdmLang::InstallQtTranslations(const QString& code)
{
    // A copy next to the program wins over the system's, so a deployed program carries its own.
    const QString name = QStringLiteral("qtbase_") + code;
    for (const QString& folder :
         {THelpFunctions::TranslationsFolder(), QLibraryInfo::path(QLibraryInfo::TranslationsPath)}) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(name, folder)) {
            QCoreApplication::installTranslator(translator.get());
            m_translators.push_back(std::move(translator));
            return;
        }
    }
    qCWarning(lcLang) << "Qt's own texts stay in English: no" << name << "found";
}

void TdmLang::RemoveTranslators()
{
    // Each translator is taken off the application before clear() frees it.
    for (const auto& translator : m_translators)
        QCoreApplication::removeTranslator(translator.get());
    m_translators.clear();
}
