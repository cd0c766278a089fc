#include <QApplication>
#include <QCommandLineParser>

#include "helpers/uHelpFunctions.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ortavel"));
    QApplication::setOrganizationName(QStringLiteral("Kelvard"));
    QApplication::setApplicationVersion(THelpFunctions::VersionText());

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Ortavel - weighing station"));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.process(app);
    return 0;
}
