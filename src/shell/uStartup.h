#pragma once
#include <QLoggingCategory>
#include <QString>

class TConnectionFb;
class TManagerSettings;
class TdmLang;

Q_DECLARE_LOGGING_CATEGORY(lcStartup)

// The steps of the program's start that need no window: the settings file (never made by the
// program: without it the program stops), the language of the settings and the database
// connection. The program entry runs them in this order before the main window is built.
class TStartup {
public:
    TStartup(TManagerSettings& settings, TdmLang& language);

    // Reads the settings file and activates their language (the installation language when the
    // settings had none; the settings manager writes it back). False with ErrorText when the
    // file is missing or cannot be read.
    bool LoadSettings(const QString& fileName);
    QString ErrorText() const { return m_error; }

    // Connects with the settings' values. A failure is logged and leaves the connection closed:
    // the program then runs without its database commands.
    bool ConnectDatabase(TConnectionFb& connection);

private:
    TManagerSettings& m_settings;
    TdmLang& m_language;
    QString m_error;
};

// Frees the program's shared managers after its windows are gone: the SQL consoles, catalogues,
// scales and access first, the database connection last, so nothing is left holding a freed
// connection.
void FreeSharedManagers();
