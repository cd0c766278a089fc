/*
 * Serves a simulated HTTP camera on the loopback address. Accept records each connection as a
 * TClient. ReadRequest gathers one request's headers and passes the method, path and Authorization
 * value to Answer, which either replies and hangs up or marks the client as streaming. The frame
 * timer's Tick renders one picture per tick, and SendFrame writes it to each streaming client as a
 * multipart part. The fault, changed at run time by Execute, bends both new answers and running
 * streams.
 */
#include "SimCamera.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QTextStream>

namespace {
// Separates the parts of the MJPEG stream. The same text goes in the stream's Content-Type and in
// each part head.
const QByteArray kBoundary = "camsimframe";
// A request's headers are small; a client that sends more is dropped.
constexpr qsizetype kMaxRequest = 16 * 1024;
// A stream client that does not keep up misses pictures rather than piling them up here.
constexpr qint64 kMaxUnsent = 4 * 1024 * 1024;

// A negative length leaves out Content-Length, as the unbounded stream needs. Status(404, "Not
// Found", {}, 0) gives the status line, "Content-Length: 0", the no-cache and close headers, and
// the blank line.
QByteArray Status(int code, const char* reason, const QByteArray& type, qint64 length,
                  const QByteArray& extra = {})
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(code) + ' ' + reason + "\r\n";
    if (!type.isEmpty())
        head += "Content-Type: " + type + "\r\n";
    if (length >= 0)
        head += "Content-Length: " + QByteArray::number(length) + "\r\n";
    return head + extra + "Cache-Control: no-cache\r\nConnection: close\r\n\r\n";
}

// Each part opens with "--" and the boundary, then its own type and length and a blank line.
// SendFrame appends the picture and a closing "\r\n".
QByteArray PartHead(qsizetype length)
{
    return "--" + kBoundary +
           "\r\nContent-Type: image/jpeg\r\nContent-Length: " + QByteArray::number(length) + "\r\n\r\n";
}

void Say(const QString& line)
{
    QTextStream(stdout) << line << Qt::endl;
}
} // namespace

// An unknown name returns false and leaves fault as it was.
bool ParseFault(const QString& name, TSimFault& fault)
{
    static const std::pair<const char*, TSimFault> kFaults[] = {{"none", TSimFault::None},
                                                                {"silent", TSimFault::Silent},
                                                                {"close-mid-frame", TSimFault::CloseMidFrame},
                                                                {"garbage", TSimFault::Garbage},
                                                                {"wrong-type", TSimFault::WrongType}};
    for (const auto& [text, value] : kFaults) {
        if (name == QLatin1String(text)) {
            fault = value;
            return true;
        }
    }
    return false;
}

TSimCamera::TSimCamera(const TSimCameraOptions& options)
    : m_options(options), m_scene(options.Size, options.Name)
{
    connect(&m_server, &QTcpServer::newConnection, this, &TSimCamera::Accept);
    // Fps is clamped to 1..100, so the interval is 10..1000 ms. 10 fps gives 100 ms, and 30 fps
    // gives 33 ms after integer division.
    m_frameTimer.setInterval(1000 / std::clamp(options.Fps, 1, 100));
    connect(&m_frameTimer, &QTimer::timeout, this, &TSimCamera::Tick);
}

TSimCamera::~TSimCamera()
{
    m_frameTimer.stop();
    m_server.close();
    // abort drops any unsent data. The QPointer is already null for a socket that has been
    // deleted.
    for (TClient& client : m_clients)
        if (client.Socket)
            client.Socket->abort();
}

bool TSimCamera::Listen(QString& error)
{
    // Port 0 lets the system pick a free port, which Port() then reports.
    if (!m_server.listen(QHostAddress::LocalHost, m_options.Port)) {
        error = QStringLiteral("cannot listen on 127.0.0.1:%1: %2")
                    .arg(m_options.Port)
                    .arg(m_server.errorString());
        return false;
    }
    // Pictures are only produced once listening has succeeded.
    m_frameTimer.start();
    return true;
}

bool TSimCamera::Execute(const QString& line, QString& message)
{
    // Splits on single spaces and skips empty pieces, so "  quit  " is still quit.
    const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return true;
    if (words[0] == u"quit" && words.size() == 1) {
        Q_EMIT QuitRequested();
        return true;
    }
    // ParseFault writes straight into m_options.Fault, so the new fault governs the next request
    // and the next tick.
    if (words[0] == u"fault" && words.size() == 2 && ParseFault(words[1], m_options.Fault)) {
        Say(QStringLiteral("fault %1").arg(words[1]));
        return true;
    }
    message =
        QStringLiteral("unknown command \"%1\" (fault none|silent|close-mid-frame|garbage|wrong-type, quit)")
            .arg(line);
    return false;
}

void TSimCamera::Accept()
{
    // Takes every pending connection, since one signal may stand for several.
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        socket->setParent(this);
        m_clients.push_back({socket, {}, false, false});
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
            // Find returns null once the client has been forgotten, so late data is ignored.
            if (TClient* client = Find(socket))
                ReadRequest(*client);
        });
        // Queued: a hang-up with nothing left to send disconnects at once, maybe while the
        // clients are walked.
        connect(
            socket, &QTcpSocket::disconnected, this, [this, socket] { Forget(socket); },
            Qt::QueuedConnection);
    }
}

TSimCamera::TClient* TSimCamera::Find(QTcpSocket* socket)
{
    for (TClient& client : m_clients)
        if (client.Socket == socket)
            return &client;
    return nullptr;
}

void TSimCamera::Forget(QTcpSocket* socket)
{
    // The socket is deleted later, because this may run while its own signal is being handled.
    m_clients.remove_if([socket](const TClient& client) { return client.Socket == socket; });
    socket->deleteLater();
}

void TSimCamera::ReadRequest(TClient& client)
{
    QTcpSocket& socket = *client.Socket;
    if (client.Answered) {
        socket.readAll(); // one request per connection; anything more is ignored
        return;
    }
    // Keeps at most kMaxRequest + 1 bytes in total, so a header block that never ends shows up as
    // a size over the limit. With 16000 bytes held, at most 385 more are read.
    client.Request += socket.read(kMaxRequest + 1 - client.Request.size());
    const qsizetype end = client.Request.indexOf("\r\n\r\n");
    if (end < 0) {
        if (client.Request.size() > kMaxRequest)
            socket.abort();
        return;
    }
    // Drops anything after the blank line that ends the headers.
    client.Request.truncate(end + 4);
    client.Answered = true;
    const QList<QByteArray> lines = client.Request.split('\n');
    // "GET /mjpeg?x=1 HTTP/1.1" splits into method, target and version. Fewer than two words gets
    // 400.
    const QList<QByteArray> request = lines.front().trimmed().split(' ');
    QByteArray authorization;
    for (const QByteArray& line : lines) {
        const qsizetype colon = line.indexOf(':');
        // Header names are compared case-insensitively, and a later Authorization header replaces
        // an earlier one.
        if (colon > 0 && line.left(colon).trimmed().toLower() == "authorization")
            authorization = line.mid(colon + 1).trimmed();
    }
    if (request.size() < 2) {
        socket.write(Status(400, "Bad Request", {}, 0));
        Hangup(socket);
        return;
    }
    // The query is dropped: "/snapshot.jpg?t=5" is served as "/snapshot.jpg".
    const QByteArray path = request[1].split('?').front();
    Answer(client, request[0], path, authorization);
}

void TSimCamera::Answer(TClient& client, const QByteArray& method, const QByteArray& path,
                        const QByteArray& authorization)
{
    QTcpSocket& socket = *client.Socket;
    QString answer = QStringLiteral("200");
    // Checked in order: method, login, path, then the fault. A wrong path therefore gets 404 even
    // with the Silent fault, and a missing login gets 401 before the path is looked at.
    if (method != "GET") {
        answer = QStringLiteral("405");
        socket.write(Status(405, "Method Not Allowed", {}, 0));
        Hangup(socket);
    } else if ((!m_options.User.isEmpty() || !m_options.Password.isEmpty()) &&
               authorization != "Basic " + (m_options.User + u':' + m_options.Password).toUtf8().toBase64()) {
        // The login must be "Basic " followed by base64 of "user:password". With both empty, no
        // login is asked.
        answer = QStringLiteral("401");
        socket.write(Status(401, "Unauthorized", {}, 0, "WWW-Authenticate: Basic realm=\"camera-sim\"\r\n"));
        Hangup(socket);
    } else if (path != "/snapshot.jpg" && path != "/mjpeg") {
        answer = QStringLiteral("404");
        socket.write(Status(404, "Not Found", {}, 0));
        Hangup(socket);
    } else if (m_options.Fault == TSimFault::Silent) {
        // Nothing is written and the connection stays open. The client is neither answered further
        // nor streaming.
        answer = QStringLiteral("unanswered (silent)");
    } else if (m_options.Fault == TSimFault::WrongType) {
        const QByteArray page = "<html><body><h1>camera-sim</h1><p>Not a picture.</p></body></html>\n";
        socket.write(Status(200, "OK", "text/html; charset=utf-8", page.size()) + page);
        Hangup(socket);
    } else if (path == "/mjpeg") {
        socket.write(Status(200, "OK", "multipart/x-mixed-replace; boundary=" + kBoundary, -1));
        client.Streaming = true;
    } else {
        // The scene is advanced just to learn a picture's size, and random bytes of that size are
        // sent in its place.
        const QByteArray jpeg =
            m_options.Fault == TSimFault::Garbage ? Garbage(m_scene.NextJpeg().size()) : m_scene.NextJpeg();
        socket.write(Status(200, "OK", "image/jpeg", jpeg.size()));
        // Content-Length promises the whole picture, but only its first half is sent before the
        // hangup.
        socket.write(m_options.Fault == TSimFault::CloseMidFrame ? jpeg.left(jpeg.size() / 2) : jpeg);
        Hangup(socket);
    }
    // Logs each request, for example "GET /mjpeg 200".
    Say(QStringLiteral("%1 %2 %3").arg(QString::fromLatin1(method), QString::fromLatin1(path), answer));
}

void TSimCamera::Tick()
{
    bool anyStream = false;
    // The QPointer can be null before the queued Forget has removed the entry.
    for (const TClient& client : m_clients)
        anyStream = anyStream || (client.Streaming && client.Socket);
    // No picture is rendered when nobody watches. Silent keeps streams open but quiet.
    if (!anyStream || m_options.Fault == TSimFault::Silent)
        return;
    const QByteArray jpeg = m_scene.NextJpeg();
    for (TClient& client : m_clients)
        if (client.Streaming && client.Socket)
            SendFrame(client, jpeg);
}

void TSimCamera::SendFrame(TClient& client, const QByteArray& jpeg)
{
    QTcpSocket& socket = *client.Socket;
    // A frame is skipped for a client that is not connected or has more than 4 MiB still unsent.
    if (socket.state() != QAbstractSocket::ConnectedState || socket.bytesToWrite() > kMaxUnsent)
        return;
    switch (m_options.Fault) {
    case TSimFault::None:
        socket.write(PartHead(jpeg.size()) + jpeg + "\r\n");
        break;
    case TSimFault::Silent:
        break;
    case TSimFault::Garbage:
        socket.write(Garbage(jpeg.size()));
        break;
    case TSimFault::CloseMidFrame:
        socket.write(PartHead(jpeg.size()) + jpeg.left(jpeg.size() / 2));
        // Cleared so later ticks skip this client while the hangup drains what was written.
        client.Streaming = false;
        Hangup(socket);
        break;
    case TSimFault::WrongType:
        client.Streaming = false;
        Hangup(socket);
        break;
    }
}

void TSimCamera::Hangup(QTcpSocket& socket)
{
    // What was written still goes out before the connection closes.
    socket.disconnectFromHost();
}

// Draws from a generator with a fixed seed, so the garbage repeats from run to run.
QByteArray TSimCamera::Garbage(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    std::uniform_int_distribution<int> byte(0, 255);
    for (char& c : bytes)
        c = char(byte(m_random));
    // Random bytes could start like a picture; these never do.
    if (bytes.size() > 0 && bytes[0] == '\xFF')
        bytes[0] = 0;
    return bytes;
}
