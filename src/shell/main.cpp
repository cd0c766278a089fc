#include <QApplication>
#include <QCommandLineParser>

#include "helpers/uHelpFunctions.h"
#include "shell/cManagerLanguages.h"
#include "shell/dmLang.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ortavel"));
    QApplication::setOrganizationName(QStringLiteral("Kelvard"));
    QApplication::setApplicationVersion(THelpFunctions::VersionText());
    TdmLang languages;
    languages.SetActiveLanguage(TManagerLanguages::DefaultLanguage);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Ortavel - weighing station"));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.process(app);
    return 0;
}
