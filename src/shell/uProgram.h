#pragma once
#include <QApplication>

// The program's application object: an error that escapes an event handler goes to the
// exception log (LogException) instead of ending the program, and the user sees nothing.
class TOrtavelApplication : public QApplication {
    Q_OBJECT
public:
    TOrtavelApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

class TConnectionFb;
class TManagerSettings;
class TdmLang;
struct TMainEnvironment;

// The program's shared managers for its main window; those of the database only when connected.
TMainEnvironment ProgramEnvironment(TManagerSettings& settings, TConnectionFb& connection,
                                    TdmLang& languages);

// The program after its command line: settings (missing: an error box and exit code 1),
// language, splash, database, main window, login, and at the end windows, managers and the
// connection freed in that order. Returns the exit code; needs a QApplication.
int RunOrtavel();
