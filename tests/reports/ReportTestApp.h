#pragma once
// Laying out graphic reports measures text with fonts, which needs an application object with
// the (offscreen) font database; texts are the program's own translations.
#include <QGuiApplication>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace ReportTestApp {

inline void Ensure()
{
    static int argc = 1;
    static char name[] = "test";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
}

// Loads the program's message texts of a language ("en", "pl", "de") in place of the last ones.
inline void UseLanguage(const QString& language)
{
    Ensure();
    static std::unique_ptr<QTranslator> translator;
    if (translator)
        QCoreApplication::removeTranslator(translator.get());
    translator = std::make_unique<QTranslator>();
    if (translator->load(QStringLiteral(":/i18n/ortavel_%1.qm").arg(language)))
        QCoreApplication::installTranslator(translator.get());
}

} // namespace ReportTestApp
