#pragma once
#include "SimScene.h"

#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTimer>

#include <list>
#include <random>

class QTcpSocket;

// What the simulated camera does wrong, for new requests and running streams alike.
enum class TSimFault {
    None,
    Silent,        // takes the connection and never answers (a running stream stops sending)
    CloseMidFrame, // sends half a picture and hangs up
    Garbage,       // random bytes where pictures belong
    WrongType,     // answers text/html (a running stream is closed, so it asks again)
};
bool ParseFault(const QString& name, TSimFault& fault);

struct TSimCameraOptions {
    quint16 Port = 0;
    int Fps = 10;
    QSize Size{640, 480};
    QString Name = QStringLiteral("camera-sim");
    QString User, Password; // both empty: no login asked
    TSimFault Fault = TSimFault::None;
};

// An IP camera on 127.0.0.1: GET /snapshot.jpg gives one JPEG picture, GET /mjpeg an MJPEG stream
// at the frame rate; with a user or password set, requests without their basic auth get 401.
class TSimCamera : public QObject {
    Q_OBJECT
public:
    explicit TSimCamera(const TSimCameraOptions& options);
    ~TSimCamera() override;
    bool Listen(QString& error);
    quint16 Port() const { return m_server.serverPort(); }
    // One command line ("fault NAME", "quit"); false with a message when it is not understood.
    bool Execute(const QString& line, QString& message);

Q_SIGNALS:
    void QuitRequested();

private:
    struct TClient {
        QPointer<QTcpSocket> Socket;
        QByteArray Request;
        bool Answered = false;
        bool Streaming = false;
    };
    void Accept();
    TClient* Find(QTcpSocket* socket);
    void ReadRequest(TClient& client);
    void Answer(TClient& client, const QByteArray& method, const QByteArray& path,
                const QByteArray& authorization);
    void Tick();
    void SendFrame(TClient& client, const QByteArray& jpeg);
    void Hangup(QTcpSocket& socket);
    QByteArray Garbage(qsizetype size);
    void Forget(QTcpSocket* socket);

    TSimCameraOptions m_options;
    QTcpServer m_server;
    TSimScene m_scene;
    QTimer m_frameTimer;
    std::list<TClient> m_clients;
    std::mt19937 m_random{20240611};
};
