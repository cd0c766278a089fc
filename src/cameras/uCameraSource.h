#pragma once
#include <QByteArray>
#include <QImage>
#include <QList>
#include <QObject>
#include <QSize>
#include <QString>
#include <QUrl>

#include <algorithm>
#include <memory>

struct TCameraSourceSettings {
    enum class TKind { Local, Ip };
    TKind Kind = TKind::Ip;
    // http(s):// JPEG snapshot or MJPEG stream (told apart by the reply's content type), or rtsp://
    QString Url;
    QString Login, Password; // go into the request (HTTP basic auth), never into a log or an error text
    QByteArray DeviceId;     // local: QCameraDevice::id(); empty: DeviceIndex
    int DeviceIndex = -1;    // local: position among QMediaDevices::videoInputs()
    int Fps = 0; // snapshot polling rate and the most frames a stream is taken at; 0: 5 per second
    int ConnectionTimeoutMs = 0, ReceiveTimeoutMs = 0; // 0: 5000 each
    QSize FrameSize;  // wanted size (scaled to it when given); empty: as delivered
    int Rotation = 0; // 0 none, 1 90°, 2 180°, 3 270°, 4..7 the same four mirrored (horizontally)
};

// One camera's pictures: the latest frame, kept up to date on the owner's thread by signals; never
// polled with processEvents. A source that fails keeps trying at a slow pace and leaves its failure
// as soon as pictures come again; Stop ends that (the last frame stays readable).
//
// A picture is first sized to FrameSize (the size asked of the camera), then rotated, so a 640x480
// camera turned by 90° gives 480x640 frames.
class TCameraSource : public QObject {
    Q_OBJECT
public:
    ~TCameraSource() override;
    static std::unique_ptr<TCameraSource> Create(const TCameraSourceSettings& settings,
                                                 QObject* parent = nullptr);
    virtual void Start() = 0;
    virtual void Stop() = 0;
    QImage LatestFrame() const { return m_frame; } // rotated and sized; null until the first frame
    // Monotonic ms of that frame, on the clock of QElapsedTimer::msecsSinceReference() (0: none).
    qint64 LatestFrameMs() const { return m_frameMs; }
    bool IsFailed() const { return m_failed; }
    QString ErrorText() const { return m_error; } // why it failed, without credentials

    // Now on the clock of LatestFrameMs.
    static qint64 MonotonicMs();

Q_SIGNALS:
    void FrameReady();
    // On entering a failure, and again whenever its reason changes.
    void Failed(const QString& error);

protected:
    TCameraSource(const TCameraSourceSettings& settings, QObject* parent);
    const TCameraSourceSettings& Settings() const { return m_settings; }
    // The address without user info, and the credentials to send: the settings' own, or else
    // those written into the address.
    const QUrl& Address() const { return m_address; }
    const QString& Login() const { return m_login; }
    const QString& Password() const { return m_password; }
    // The address as logs and error texts show it.
    QString AddressForLog() const;

    int FrameIntervalMs() const;
    int ConnectionTimeoutMs() const;
    int ReceiveTimeoutMs() const;
    // How long a failed source waits before it tries again.
    int RetryIntervalMs() const { return std::max(1000, FrameIntervalMs()); }

    // Whether a frame arriving now is to be shown (and then counts as shown): false for frames
    // above the frame rate, so only shown frames are decoded.
    bool TakeFrameNow();
    // Sizes and rotates a picture as delivered, keeps it as the latest, leaves a failure and
    // signals it.
    void Deliver(const QImage& picture);
    // Enters failure with the reason (credentials taken out); signals it when it is new.
    void Fail(const QString& error);
    // Takes the credentials out of a text that came from elsewhere (a library's error).
    QString WithoutSecrets(QString text) const;

private:
    TCameraSourceSettings m_settings;
    QUrl m_address;
    QString m_login;
    QString m_password;
    QImage m_frame;
    qint64 m_frameMs = 0;
    qint64 m_nextDueMs = 0;
    bool m_failed = false;
    QString m_error;
};

// The 8 rotations above: turned clockwise, then mirrored.
QImage RotateFrame(const QImage& image, int rotation);
// Scheme, host, port, path; no user info, no query values that look like credentials.
QString UrlForLog(const QUrl& url);
struct TLocalCameraDevice {
    QByteArray Id;
    QString Description;
};
// The system's video inputs (empty on a machine without any).
QList<TLocalCameraDevice> LocalCameraDevices();
