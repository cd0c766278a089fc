#pragma once
#include "uCameraSource.h"
#include "uMjpegParser.h"

#include <QNetworkAccessManager>
#include <QTimer>

#include <optional>

class QAuthenticator;
class QNetworkReply;

// An IP camera over HTTP: a JPEG snapshot address polled at the frame rate (one request at a
// time, the next only after the last one ended), or an MJPEG stream taken in one long request;
// the camera's answer tells which by its content type. No answer within the connection time-out,
// no picture within the receive time-out, a refused login, a wrong answer or an ended stream fail
// the source, and it asks again after RetryIntervalMs().
class THttpCameraSource final : public TCameraSource {
    Q_OBJECT
public:
    THttpCameraSource(const TCameraSourceSettings& settings, QObject* parent);
    ~THttpCameraSource() override;
    void Start() override;
    void Stop() override;

private:
    enum class TMode { Waiting, Snapshot, Stream };
    void Request();
    void HeadersArrived();
    void BytesArrived();
    void Finished();
    void Authenticate(QNetworkReply* reply, QAuthenticator* authenticator);
    void TimedOut();
    // Ends the request in flight without hearing from it again.
    void DropReply();
    // Ends the request with a failure; the next one follows after the retry interval.
    void GiveUp(const QString& error);
    void TakeStreamParts(const QList<QByteArray>& parts);
    // Counts a picture of the stream that was not one; a few in a row fail the source.
    void BadStreamPicture();
    bool ShowJpeg(const QByteArray& jpeg);
    QString ErrorOf(QNetworkReply& reply) const;

    QNetworkAccessManager m_network;
    QNetworkReply* m_reply =
        nullptr;       // the request in flight; deleted later, as it may be inside its own signal
    QTimer m_next;     // the next request: the next snapshot, or a retry after a failure
    QTimer m_watchdog; // the answer, then the next bytes of a snapshot or picture of a stream
    TMode m_mode = TMode::Waiting;
    std::optional<TMjpegParser> m_parser;
    QByteArray m_body;
    qint64 m_requestStartMs = 0;
    bool m_running = false;
    bool m_offeredCredentials = false; // to this request's challenge; a second challenge means refused
    int m_badPictures = 0;             // stream pictures in a row that were no JPEG pictures
};
