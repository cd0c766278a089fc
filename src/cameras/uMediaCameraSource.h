#pragma once
#include "uCameraSource.h"

#include <QTimer>
#include <QVideoSink>

#include <memory>

class QCamera;
class QMediaCaptureSession;
class QMediaPlayer;
class QVideoFrame;

// Qt Multimedia objects are let go with deleteLater: a source may be closed from inside their
// own error signal.
struct TDeleteLater {
    void operator()(QObject* object) const;
};

// Pictures through Qt Multimedia into a video sink, where the platform's backend offers them:
// only the frames within the frame rate are converted. No picture within the time-outs, an error
// of the backend or the end of the stream fail the source, and it opens again after
// RetryIntervalMs().
class TMediaCameraSource : public TCameraSource {
    Q_OBJECT
public:
    ~TMediaCameraSource() override;
    void Start() override;
    void Stop() override;

protected:
    TMediaCameraSource(const TCameraSourceSettings& settings, QObject* parent);
    // Opens the device or stream into Sink(); false with the reason when it cannot.
    virtual bool Open(QString& error) = 0;
    virtual void Close() = 0;
    QVideoSink& Sink() { return m_sink; }
    // An error of the backend, once opened.
    void MediaFailed(const QString& error);

private:
    void Attempt();
    void FrameArrived(const QVideoFrame& frame);
    void TimedOut();
    void CloseMedia();

    QVideoSink m_sink;
    QTimer m_next;
    QTimer m_watchdog;
    bool m_running = false;
    bool m_open = false;
    bool m_hadFrame = false; // since it was opened
};

// An rtsp:// stream through the media player.
class TRtspCameraSource final : public TMediaCameraSource {
    Q_OBJECT
public:
    TRtspCameraSource(const TCameraSourceSettings& settings, QObject* parent);
    ~TRtspCameraSource() override;

protected:
    bool Open(QString& error) override;
    void Close() override;

private:
    std::unique_ptr<QMediaPlayer, TDeleteLater> m_player;
};

// A capture device of this computer (Settings().DeviceId, or else DeviceIndex).
class TLocalCameraSource final : public TMediaCameraSource {
    Q_OBJECT
public:
    TLocalCameraSource(const TCameraSourceSettings& settings, QObject* parent);
    ~TLocalCameraSource() override;

protected:
    bool Open(QString& error) override;
    void Close() override;

private:
    std::unique_ptr<QMediaCaptureSession, TDeleteLater> m_session;
    std::unique_ptr<QCamera, TDeleteLater> m_camera;
};
