#include <QCommandLineParser>

#include "helpers/uHelpFunctions.h"
#include "shell/cManagerLanguages.h"
#include "shell/dmLang.h"
#include "shell/uProgram.h"

int main(int argc, char* argv[])
{
    TOrtavelApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ortavel"));
    QApplication::setOrganizationName(QStringLiteral("Kelvard"));
    QApplication::setApplicationVersion(THelpFunctions::VersionText());
    {
        // --help and --version answer in the default language and end here.
        TdmLang languages;
        languages.SetActiveLanguage(TManagerLanguages::DefaultLanguage);
        QCommandLineParser parser;
        parser.setApplicationDescription(QStringLiteral("Ortavel - weighing station"));
        parser.addHelpOption();
        parser.addVersionOption();
        parser.process(app);
    }
    return RunOrtavel();
}
