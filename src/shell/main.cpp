#include "OrtavelConfig.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include "data/uConnectionFb.h"
#include "helpers/uHelpFunctions.h"
#include "shell/cManagerLanguages.h"
#include "shell/dmLang.h"
#include "shell/uProgram.h"

#include <cstdio>
#include <cstring>

namespace {

void Describe(QCoreApplication& app)
{
    QCoreApplication::setApplicationName(QStringLiteral("Ortavel"));
    QCoreApplication::setOrganizationName(QStringLiteral("Kelvard"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ORTAVEL_VERSION_LINE));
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

// Without a window system Qt ends the program with an abort and a core dump; say what is missing
// instead. Qt's -platform option or QT_QPA_PLATFORM choose one explicitly.
bool HasWindowSystem(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strncmp(argv[i], "-platform=", 10) == 0)
            return true;
    for (const char* variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        if (!qEnvironmentVariableIsEmpty(variable))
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
    if (!HasWindowSystem(argc, argv)) {
        std::fputs("Ortavel is a desktop program and needs a display, and none was found (neither DISPLAY "
                   "nor WAYLAND_DISPLAY is set). Start it from a desktop session or over ssh -X.\n",
                   stderr);
        return 1;
    }
    TOrtavelApplication app(argc, argv); // takes Qt's own options (-platform, -style)
    Describe(app);
    const int code = RunOrtavel();
    // The engine's threads, locks and files end in order before the process does (once: the
    // engine cannot be used again in this process afterwards).
    if (!TConnectionFb::ShutdownEngine())
        std::fputs("ortavel: the database engine did not shut down cleanly\n", stderr);
    return code;
}
