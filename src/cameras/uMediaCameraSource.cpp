/*
 * Runs Qt Multimedia sources in a retry loop. Start schedules Attempt on m_next. Attempt marks the
 * source open, calls the derived Open and arms the watchdog. Every frame reaching the shared sink
 * goes to FrameArrived, which re-arms the watchdog and converts only the frames TakeFrameNow
 * admits. A time-out, a backend error or the end of a stream goes to MediaFailed, which closes the
 * media, fails the source and schedules the next Attempt while running. The RTSP variant plays the
 * address through a QMediaPlayer. The local variant picks a QCameraDevice and connects a QCamera
 * to the sink through a capture session.
 */
#include "uMediaCameraSource.h"

#include "uCameraSourceLog.h"

#include <QCamera>
#include <QCameraDevice>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QMediaFormat>
#include <QMediaPlayer>
#include <QVideoFrame>

// The deleter of the player, session and camera pointers below, so their reset() only queues the
// deletion on the event loop.
void TDeleteLater::operator()(QObject* object) const
{
    if (object)
        object->deleteLater();
}

TMediaCameraSource::TMediaCameraSource(const TCameraSourceSettings& settings, QObject* parent)
    : TCameraSource(settings, parent)
{
    // m_next serves both the first attempt (0 ms after Start) and every retry; only one of them is
    // ever pending.
    m_next.setSingleShot(true);
    connect(&m_next, &QTimer::timeout, this, &TMediaCameraSource::Attempt);
    m_watchdog.setSingleShot(true);
    connect(&m_watchdog, &QTimer::timeout, this, &TMediaCameraSource::TimedOut);
    // The sink lives as long as the source, so this connection is made once; each Open only points
    // its player or session at it.
    connect(&m_sink, &QVideoSink::videoFrameChanged, this, &TMediaCameraSource::FrameArrived);
}

// The derived classes close their media themselves: Close() is theirs.
TMediaCameraSource::~TMediaCameraSource() = default;

void TMediaCameraSource::Start()
{
    if (m_running)
        return;
    m_running = true;
    qCInfo(lcCameraSource).noquote() << "camera" << AddressForLog() << "started";
    // Zero delay: the first Attempt runs from the event loop, not inside Start.
    m_next.start(0);
}

void TMediaCameraSource::Stop()
{
    m_running = false;
    m_next.stop();
    // A source that was never opened only has its watchdog stopped here; Close is not called.
    CloseMedia();
}

void TMediaCameraSource::CloseMedia()
{
    m_watchdog.stop();
    if (m_open)
        Close();
    m_open = false;
}

void TMediaCameraSource::Attempt()
{
    if (!m_running || m_open)
        return;
    QString error;
    // Set before Open, so that MediaFailed, which ignores a closed source, still closes the
    // half-opened media when Open returns false or the backend reports an error during it.
    m_open = true;
    // So TimedOut reports the longer first-picture allowance until a frame comes.
    m_hadFrame = false;
    if (!Open(error)) {
        MediaFailed(error);
        return;
    }
    // The first picture may take the connection and a receive time-out; later ones only the latter.
    m_watchdog.start(ConnectionTimeoutMs() + ReceiveTimeoutMs());
}

void TMediaCameraSource::FrameArrived(const QVideoFrame& frame)
{
    if (!m_open || !frame.isValid())
        return;
    m_hadFrame = true;
    // Re-armed for every valid frame, also for those dropped by the frame rate, since they show
    // that the camera is alive.
    m_watchdog.start(ReceiveTimeoutMs());
    if (!TakeFrameNow())
        return;
    const QImage picture = frame.toImage();
    if (!picture.isNull())
        Deliver(picture);
}

void TMediaCameraSource::TimedOut()
{
    // With both time-outs at 0 (5000 ms each), the first picture is awaited for 10000 ms and each
    // later one for 5000 ms, and the text names that figure.
    MediaFailed(tr("%1: no picture within %2 ms.")
                    .arg(AddressForLog())
                    .arg(m_hadFrame ? ReceiveTimeoutMs() : ConnectionTimeoutMs() + ReceiveTimeoutMs()));
}

void TMediaCameraSource::MediaFailed(const QString& error)
{
    // After the first failure the media is closed, so a second report from the same opening (an
    // error and then InvalidMedia, say) neither fails the source again nor queues a second retry.
    if (!m_open)
        return;
    CloseMedia();
    Fail(error);
    if (m_running)
        m_next.start(RetryIntervalMs());
}

TRtspCameraSource::TRtspCameraSource(const TCameraSourceSettings& settings, QObject* parent)
    : TMediaCameraSource(settings, parent)
{
}

TRtspCameraSource::~TRtspCameraSource()
{
    // m_player still exists here, so Close can stop it and hand it to deleteLater.
    Close();
}

bool TRtspCameraSource::Open(QString& error)
{
    // A backend without its plugins may not survive making a player (the GStreamer one of Qt 6.4
    // crashes without the base plugins); one that decodes no video could not show a stream anyway.
    if (QMediaFormat().supportedVideoCodecs(QMediaFormat::Decode).isEmpty()) {
        error = tr("%1: this system has no media backend that decodes video streams.").arg(AddressForLog());
        return false;
    }
    // Each opening makes a new player.
    m_player.reset(new QMediaPlayer);
    if (!m_player->isAvailable()) {
        error = tr("%1: this system has no media backend that decodes video streams.").arg(AddressForLog());
        return false;
    }
    connect(m_player.get(), &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error, const QString& text) {
                // The player's text may quote the address with the credentials written into it
                // below.
                MediaFailed(QStringLiteral("%1: %2").arg(AddressForLog(), WithoutSecrets(text)));
            });
    connect(m_player.get(), &QMediaPlayer::mediaStatusChanged, this,
            [this](QMediaPlayer::MediaStatus status) {
                if (status == QMediaPlayer::EndOfMedia)
                    MediaFailed(tr("%1: the stream ended.").arg(AddressForLog()));
                else if (status == QMediaPlayer::InvalidMedia)
                    MediaFailed(tr("%1: the stream cannot be played.").arg(AddressForLog()));
            });
    // The sink is attached before the source is set and played, so the first frames reach
    // FrameArrived.
    m_player->setVideoSink(&Sink());
    // RTSP takes its credentials in the address; this one is never shown.
    QUrl url = Address();
    // Address() carries no user info; the credentials, taken from the settings or from the written
    // address, are put back only into this copy.
    if (!Login().isEmpty())
        url.setUserName(Login());
    if (!Password().isEmpty())
        url.setPassword(Password());
    m_player->setSource(url);
    m_player->play();
    return true;
}

void TRtspCameraSource::Close()
{
    if (!m_player)
        return;
    // Disconnected first, so the status changes that stop() may emit do not come back into
    // MediaFailed.
    m_player->disconnect(this);
    m_player->stop();
    m_player->setVideoSink(nullptr);
    m_player.reset();
}

TLocalCameraSource::TLocalCameraSource(const TCameraSourceSettings& settings, QObject* parent)
    : TMediaCameraSource(settings, parent)
{
}

TLocalCameraSource::~TLocalCameraSource()
{
    Close();
}

bool TLocalCameraSource::Open(QString& error)
{
    // An id wins over the index. With several devices of that id the last one in the list is used;
    // an index outside the list leaves the device null.
    const QList<QCameraDevice> devices = QMediaDevices::videoInputs();
    if (devices.isEmpty()) {
        error = tr("This computer has no video input device.");
        return false;
    }
    const QByteArray& id = Settings().DeviceId;
    const int index = Settings().DeviceIndex;
    QCameraDevice device;
    if (!id.isEmpty()) {
        for (const QCameraDevice& candidate : devices)
            if (candidate.id() == id)
                device = candidate;
    } else if (index >= 0 && index < devices.size()) {
        device = devices[index];
    }
    if (device.isNull()) {
        error = tr("%1 is not connected.").arg(AddressForLog());
        return false;
    }
    m_camera.reset(new QCamera(device));
    connect(m_camera.get(), &QCamera::errorOccurred, this, [this](QCamera::Error, const QString& text) {
        MediaFailed(QStringLiteral("%1: %2").arg(AddressForLog(), text));
    });
    // The size asked for, when the device offers it; otherwise it is scaled to it.
    const QSize wanted = Settings().FrameSize;
    // Only an exact resolution is taken, the first format in the device's list that has it;
    // otherwise the camera keeps its default format and Deliver scales the pictures.
    for (const QCameraFormat& format : device.videoFormats()) {
        if (format.resolution() == wanted) {
            m_camera->setCameraFormat(format);
            break;
        }
    }
    m_session.reset(new QMediaCaptureSession);
    m_session->setCamera(m_camera.get());
    m_session->setVideoSink(&Sink());
    m_camera->start();
    return true;
}

void TLocalCameraSource::Close()
{
    if (m_camera) {
        // Disconnected before stop() for the same reason as the player.
        m_camera->disconnect(this);
        m_camera->stop();
    }
    if (m_session) {
        // The session lets go of the sink and camera before both are handed to deleteLater.
        m_session->setVideoSink(nullptr);
        m_session->setCamera(nullptr);
    }
    m_session.reset();
    m_camera.reset();
}
