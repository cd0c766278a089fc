#pragma once
#include <QString>

#include <functional>

class QWidget;
class TConnectionFb;
class TManagerDLL;
class TManagerSettings;

// The settings window's "SQL Console": for a user with full access to the settings who types the
// station's access code, the console library is loaded (once) and one more console opens on the
// program's own attachment.
class TSqlConsoleLauncher {
public:
    struct TParts {
        TManagerDLL* Consoles = nullptr;
        TConnectionFb* Connection = nullptr;  // none or closed: nothing happens
        TManagerSettings* Settings = nullptr; // the access code and the language
        std::function<int()> SettingsLevel;   // the user's level for the settings right
        QString LibraryFile;                  // empty: the one beside the program
    };
    enum class TOutcome { NotConnected, NoAccess, Cancelled, WrongCode, NotLoaded, Shown };

    explicit TSqlConsoleLauncher(TParts parts);

    // Asks for the code and opens a console; every refusal is shown to the user.
    TOutcome Open(QWidget* parent);

    // Blanks around and letter case do not count.
    static bool CodeMatches(const QString& typed, const QString& code);

private:
    TParts m_parts;
};
