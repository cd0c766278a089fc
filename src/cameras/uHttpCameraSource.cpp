#include "uHttpCameraSource.h"

#include "uCameraSourceLog.h"

#include <QAuthenticator>
#include <QBuffer>
#include <QImageReader>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {
// A snapshot is held whole before it is decoded; no camera picture comes near this.
constexpr qsizetype kSnapshotLimit = TMjpegParser::kDefaultLimit;
// Single broken pictures happen on a stream; this many in a row mean it sends no pictures.
constexpr int kBadPicturesInARow = 3;

// Starts like a JPEG and ends like one (a few bytes of padding allowed), so a picture cut short
// is neither decoded nor shown half grey.
bool IsCompleteJpeg(const QByteArray& bytes)
{
    if (bytes.size() < 4 || !bytes.startsWith("\xFF\xD8"))
        return false;
    return bytes.indexOf("\xFF\xD9", std::max<qsizetype>(2, bytes.size() - 32)) >= 0;
}

QString ParserErrorText(TMjpegParser::TError error)
{
    switch (error) {
    case TMjpegParser::TError::PartTooLarge:
        return TCameraSource::tr("a picture of the stream is larger than %1 MB")
            .arg(TMjpegParser::kDefaultLimit / (1024 * 1024));
    case TMjpegParser::TError::NoBoundary:
        return TCameraSource::tr("the stream has no picture boundaries");
    case TMjpegParser::TError::HeadersTooLong:
        return TCameraSource::tr("the headers of a picture of the stream are too long");
    case TMjpegParser::TError::None:
        break;
    }
    return {};
}
} // namespace

THttpCameraSource::THttpCameraSource(const TCameraSourceSettings& settings, QObject* parent)
    : TCameraSource(settings, parent)
{
    // Cameras sit on the station's network; a proxy of the desktop session must not take them.
    m_network.setProxy(QNetworkProxy::NoProxy);
    connect(&m_network, &QNetworkAccessManager::authenticationRequired, this,
            &THttpCameraSource::Authenticate);
    m_next.setSingleShot(true);
    connect(&m_next, &QTimer::timeout, this, &THttpCameraSource::Request);
    m_watchdog.setSingleShot(true);
    connect(&m_watchdog, &QTimer::timeout, this, &THttpCameraSource::TimedOut);
}

THttpCameraSource::~THttpCameraSource()
{
    DropReply();
}

void THttpCameraSource::Start()
{
    if (m_running)
        return;
    m_running = true;
    qCInfo(lcCameraSource).noquote() << "camera" << AddressForLog() << "started";
    m_next.start(0);
}

void THttpCameraSource::Stop()
{
    m_running = false;
    m_next.stop();
    DropReply();
}

void THttpCameraSource::Request()
{
    if (!m_running || m_reply)
        return;
    QNetworkRequest request(Address());
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // Sent with the first request, so a snapshot camera is not asked twice for every picture;
    // a camera that wants another scheme challenges, and Authenticate answers that.
    if (!Login().isEmpty() || !Password().isEmpty())
        request.setRawHeader("Authorization", "Basic " + (Login() + u':' + Password()).toUtf8().toBase64());
    m_mode = TMode::Waiting;
    m_body.clear();
    m_parser.reset();
    m_offeredCredentials = false;
    m_badPictures = 0;
    m_requestStartMs = MonotonicMs();
    m_reply = m_network.get(request);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &THttpCameraSource::HeadersArrived);
    connect(m_reply, &QNetworkReply::readyRead, this, &THttpCameraSource::BytesArrived);
    connect(m_reply, &QNetworkReply::finished, this, &THttpCameraSource::Finished);
    m_watchdog.start(ConnectionTimeoutMs());
}

void THttpCameraSource::Authenticate(QNetworkReply* reply, QAuthenticator* authenticator)
{
    // Offered once: left unanswered, a second challenge ends the request as refused.
    if (reply != m_reply || m_offeredCredentials || (Login().isEmpty() && Password().isEmpty()))
        return;
    m_offeredCredentials = true;
    authenticator->setUser(Login());
    authenticator->setPassword(Password());
}

void THttpCameraSource::HeadersArrived()
{
    if (!m_reply || m_mode != TMode::Waiting)
        return;
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status < 200 || status >= 300)
        return; // Finished names the error
    const QByteArray type = m_reply->rawHeader("Content-Type").trimmed();
    const QByteArray lower = type.toLower();
    if (lower.startsWith("multipart/")) {
        m_mode = TMode::Stream;
        m_parser.emplace(TMjpegParser::BoundaryOf(type));
    } else if (lower.isEmpty() || lower.startsWith("image/") ||
               lower.startsWith("application/octet-stream")) {
        m_mode = TMode::Snapshot;
    } else {
        GiveUp(
            tr("%1: the camera answered with the content type \"%2\", not a JPEG picture or an MJPEG stream.")
                .arg(AddressForLog(), QString::fromLatin1(type)));
        return;
    }
    m_watchdog.start(ReceiveTimeoutMs());
}

void THttpCameraSource::BytesArrived()
{
    if (!m_reply)
        return;
    if (m_mode == TMode::Waiting)
        HeadersArrived();
    if (!m_reply)
        return;
    const QByteArray bytes = m_reply->readAll();
    switch (m_mode) {
    case TMode::Waiting:
        break; // the body of an error answer
    case TMode::Snapshot:
        m_body += bytes;
        if (m_body.size() > kSnapshotLimit) {
            GiveUp(tr("%1: the picture is larger than %2 MB.")
                       .arg(AddressForLog())
                       .arg(kSnapshotLimit / (1024 * 1024)));
            return;
        }
        m_watchdog.start(ReceiveTimeoutMs());
        break;
    case TMode::Stream: {
        const QList<QByteArray> parts = m_parser->Feed(bytes);
        if (m_parser->IsFailed()) {
            GiveUp(QStringLiteral("%1: %2.").arg(AddressForLog(), ParserErrorText(m_parser->Error())));
            return;
        }
        TakeStreamParts(parts);
        break;
    }
    }
}

void THttpCameraSource::TakeStreamParts(const QList<QByteArray>& parts)
{
    // Of the pictures that came in one go only the newest can be shown.
    const QByteArray* newest = nullptr;
    for (const QByteArray& part : parts) {
        if (!IsCompleteJpeg(part)) {
            BadStreamPicture();
            if (!m_reply)
                return;
            continue;
        }
        newest = &part;
        m_badPictures = 0;
        m_watchdog.start(ReceiveTimeoutMs());
    }
    if (newest && TakeFrameNow() && !ShowJpeg(*newest))
        BadStreamPicture();
}

void THttpCameraSource::BadStreamPicture()
{
    if (++m_badPictures >= kBadPicturesInARow)
        GiveUp(tr("%1: the stream does not carry JPEG pictures.").arg(AddressForLog()));
}

bool THttpCameraSource::ShowJpeg(const QByteArray& jpeg)
{
    QBuffer buffer;
    buffer.setData(jpeg);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    // The decoder scales while it decodes, far cheaper than scaling the full picture after.
    const QSize wanted = Settings().FrameSize;
    if (wanted.isValid() && !wanted.isEmpty())
        reader.setScaledSize(wanted);
    QImage picture;
    if (!reader.read(&picture))
        return false;
    Deliver(picture);
    return true;
}

void THttpCameraSource::Finished()
{
    if (!m_reply)
        return;
    m_watchdog.stop();
    if (m_reply->bytesAvailable() > 0)
        BytesArrived();
    if (!m_reply)
        return;
    QNetworkReply& reply = *m_reply;
    const QVariant declared = reply.header(QNetworkRequest::ContentLengthHeader);
    const bool cutShort =
        m_mode == TMode::Snapshot && declared.isValid() && m_body.size() < declared.toLongLong();
    if (cutShort) {
        GiveUp(tr("%1: the answer ended before the picture was complete.").arg(AddressForLog()));
        return;
    }
    if (reply.error() != QNetworkReply::NoError) {
        GiveUp(ErrorOf(reply));
        return;
    }
    switch (m_mode) {
    case TMode::Waiting:
        GiveUp(tr("%1: the camera sent no picture.").arg(AddressForLog()));
        return;
    case TMode::Stream:
        GiveUp(tr("%1: the stream ended.").arg(AddressForLog()));
        return;
    case TMode::Snapshot:
        break;
    }
    const QByteArray body = std::move(m_body);
    DropReply();
    if (!IsCompleteJpeg(body) || !ShowJpeg(body)) {
        GiveUp(tr("%1: the answer is not a complete JPEG picture.").arg(AddressForLog()));
        return;
    }
    // The next snapshot one frame interval after this one was asked for, or now when it took longer.
    m_next.start(int(std::max<qint64>(0, m_requestStartMs + FrameIntervalMs() - MonotonicMs())));
}

QString THttpCameraSource::ErrorOf(QNetworkReply& reply) const
{
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply.error() == QNetworkReply::AuthenticationRequiredError || status == 401)
        return tr("%1: the camera refused the login (HTTP 401).").arg(AddressForLog());
    if (status >= 300) {
        const QString reason = reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        return tr("%1: the camera answered HTTP %2 %3.").arg(AddressForLog()).arg(status).arg(reason);
    }
    // The network's own words may quote the address, query and all.
    QString text = reply.errorString();
    text.replace(Address().toString(), AddressForLog());
    return QStringLiteral("%1: %2").arg(AddressForLog(), WithoutSecrets(text));
}

void THttpCameraSource::TimedOut()
{
    if (m_mode == TMode::Waiting)
        GiveUp(tr("%1: no answer within %2 ms.").arg(AddressForLog()).arg(ConnectionTimeoutMs()));
    else
        GiveUp(tr("%1: no picture within %2 ms.").arg(AddressForLog()).arg(ReceiveTimeoutMs()));
}

void THttpCameraSource::DropReply()
{
    m_watchdog.stop();
    m_parser.reset();
    m_body.clear();
    m_mode = TMode::Waiting;
    QNetworkReply* reply = std::exchange(m_reply, nullptr);
    if (!reply)
        return;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}

void THttpCameraSource::GiveUp(const QString& error)
{
    DropReply();
    Fail(error);
    if (m_running)
        m_next.start(RetryIntervalMs());
}
