#pragma once
// ortavel-setup --server: looks at the database server that several stations share and says, step
// by step, what works and what to do about what does not. It only looks: no file, database or
// setting is written.
#include "data/uConnectionFb.h"

#include <QString>
#include <QStringList>

#include <functional>

// The server a station's settings name (remote mode with its account). False when the station
// has no settings, is in local mode or its settings name no server; why then says what to give
// instead.
bool ServerFromSettings(const QString& settingsFile, TDbLocation& location, QString& why);

// Host and TCP port of a settings' server text "host[/port]"; the port defaults to 3050. False
// when the port is not a number in range.
bool SplitServer(const QString& server, QString& host, quint16& port);

class TServerCheck {
public:
    using TSay = std::function<void(const QString&)>;

    // say receives each output line; the password of location never reaches it.
    TServerCheck(TDbLocation location, TSay say, int connectTimeoutMs = 5000);

    // Explains the set-up, then runs the checks in order and stops at the first failure the
    // later ones depend on. True when every check passed.
    bool Run();

private:
    enum class TSchema { Fits, OtherVersion, Foreign };

    void Explain() const;
    bool CheckPort();
    bool CheckLogin(TConnectionFb& connection);
    TSchema CheckSchema(TConnectionFb& connection);
    void ListStations(TConnectionFb& connection);
    void ShowStationCommand() const;

    void Ok(const QString& text) const;
    void Failed(const QString& text, const QStringList& whatToDo) const;
    // "ortavel-setup --remote ... --password <password>": the command with the password left out.
    QString StationCommand() const;
    QString AccountHint() const;

    TDbLocation m_location;
    TSay m_say;
    int m_timeoutMs;
    QString m_host;
    quint16 m_port = 3050;
};
