#include <QCommandLineParser>
#include <QCoreApplication>

#include "helpers/uHelpFunctions.h"
#include "shell/cManagerLanguages.h"
#include "shell/dmLang.h"
#include "shell/uProgram.h"

#include <cstring>

namespace {

void Describe(QCoreApplication& app)
{
    QCoreApplication::setApplicationName(QStringLiteral("Ortavel"));
    QCoreApplication::setOrganizationName(QStringLiteral("Kelvard"));
    QCoreApplication::setApplicationVersion(THelpFunctions::VersionText());
    // --help and --version answer in the default language and end the program; a wrong option
    // is reported and ends it too.
    TdmLang languages;
    languages.SetActiveLanguage(TManagerLanguages::DefaultLanguage);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Ortavel - weighing station"));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.process(app);
}

// Help and version are answered before any window system is opened, so they work on a text
// console too.
bool AsksHelpOrVersion(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i)
        for (const char* option : {"-h", "-?", "--help", "--help-all", "-v", "--version"})
            if (std::strcmp(argv[i], option) == 0)
                return true;
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    if (AsksHelpOrVersion(argc, argv)) {
        QCoreApplication console(argc, argv);
        Describe(console);
        return 0;
    }
    TOrtavelApplication app(argc, argv); // takes Qt's own options (-platform, -style)
    Describe(app);
    return RunOrtavel();
}
