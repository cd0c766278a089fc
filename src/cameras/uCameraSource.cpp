/*
 * The common base of camera picture sources and its factory. Create picks a local, HTTP or RTSP
 * source from the settings, or a source that only reports why the address cannot be used.
 * Subclasses pace frames with TakeFrameNow and hand pictures to Deliver, which scales and rotates
 * them, stores the latest frame and emits FrameReady. Errors go through Fail, which emits Failed
 * only for a new text. Logins and passwords, from the settings or the URL, are masked in the texts
 * logged here through WithoutSecrets and UrlForLog.
 */
#include "uCameraSource.h"

#include "uCameraSourceLog.h"
#include "uHttpCameraSource.h"
#include "uMediaCameraSource.h"

#include <QCameraDevice>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QTimer>
#include <QTransform>
#include <QUrlQuery>

Q_LOGGING_CATEGORY(lcCameraSource, "ortavel.cameras.source")

namespace {
// Used when the settings give no rate or timeout (0 or negative).
constexpr int kDefaultFps = 5;
constexpr int kDefaultTimeoutMs = 5000;

// An address no source can open: it fails with the reason each time it is started.
class TUnusableCameraSource final : public TCameraSource {
public:
    TUnusableCameraSource(const TCameraSourceSettings& settings, QObject* parent, QString reason)
        : TCameraSource(settings, parent), m_reason(std::move(reason))
    {
        m_later.setSingleShot(true);
        // The reason is reported again on every Start, but Fail signals it only the first time,
        // since the text does not change.
        connect(&m_later, &QTimer::timeout, this, [this] { Fail(m_reason); });
    }
    // Failing from the event loop, as the other sources do, keeps Start free of re-entry.
    void Start() override { m_later.start(0); }
    // Stopping cancels a failure that is still pending.
    void Stop() override { m_later.stop(); }

private:
    QString m_reason;
    QTimer m_later;
};

// Query keys under which cameras take accounts, passwords and tokens.
bool LooksLikeCredential(const QString& key)
{
    // Matched as substrings of the lower-cased key, so e.g. userName, api_key and Password all
    // count; the very short keys above are compared whole, since as substrings they would match
    // too much.
    static const char* const kParts[] = {"user", "usr",    "login", "pass",    "pwd",  "auth",   "token",
                                         "key",  "secret", "sig",   "session", "cred", "account"};
    const QString lower = key.toLower();
    if (lower == u"u" || lower == u"p" || lower == u"pw" || lower == u"pin")
        return true;
    for (const char* part : kParts)
        if (lower.contains(QLatin1String(part)))
            return true;
    return false;
}
} // namespace

TCameraSource::TCameraSource(const TCameraSourceSettings& settings, QObject* parent)
    : QObject(parent), m_settings(settings)
{
    if (settings.Kind == TCameraSourceSettings::TKind::Ip) {
        const QUrl url(settings.Url.trimmed());
        // Settings take precedence; the URL's user info fills only an empty login or password, and
        // m_address drops it so AddressForLog does not show it.
        m_login = settings.Login.isEmpty() ? url.userName() : settings.Login;
        m_password = settings.Password.isEmpty() ? url.password() : settings.Password;
        m_address = url.adjusted(QUrl::RemoveUserInfo);
    }
}

TCameraSource::~TCameraSource() = default;

std::unique_ptr<TCameraSource> TCameraSource::Create(const TCameraSourceSettings& settings, QObject* parent)
{
    // Local sources need no URL; every other kind goes through the URL checks below.
    if (settings.Kind == TCameraSourceSettings::TKind::Local)
        return std::make_unique<TLocalCameraSource>(settings, parent);
    const QUrl url(settings.Url.trimmed());
    const QString scheme = url.scheme().toLower();
    // A URL without a host or with another scheme falls through to an unusable source; e.g.
    // camera.local/video parses as a path with no host.
    if (url.isValid() && !url.host().isEmpty()) {
        if (scheme == u"http" || scheme == u"https")
            return std::make_unique<THttpCameraSource>(settings, parent);
        if (scheme == u"rtsp" || scheme == u"rtsps")
            return std::make_unique<TRtspCameraSource>(settings, parent);
    }
    const QString reason =
        settings.Url.trimmed().isEmpty()
            ? tr("The camera has no address.")
            : tr("%1: not a camera address (http://, https:// or rtsp:// expected).").arg(UrlForLog(url));
    return std::make_unique<TUnusableCameraSource>(settings, parent, reason);
}

qint64 TCameraSource::MonotonicMs()
{
    // Values from separate calls share one reference, so their difference is elapsed time.
    QElapsedTimer clock;
    clock.start();
    return clock.msecsSinceReference();
}

QString TCameraSource::AddressForLog() const
{
    if (m_settings.Kind == TCameraSourceSettings::TKind::Local)
        return m_settings.DeviceId.isEmpty()
                   ? tr("video input no. %1").arg(m_settings.DeviceIndex + 1)
                   : tr("video input %1").arg(QString::fromUtf8(m_settings.DeviceId));
    return WithoutSecrets(UrlForLog(m_address));
}

int TCameraSource::FrameIntervalMs() const
{
    // Example: Fps 4 gives 250 ms and Fps 0 gives 1000/5 = 200 ms; the cap at 1000 keeps the
    // interval at least 1 ms.
    return 1000 / (m_settings.Fps > 0 ? std::min(m_settings.Fps, 1000) : kDefaultFps);
}

int TCameraSource::ConnectionTimeoutMs() const
{
    return m_settings.ConnectionTimeoutMs > 0 ? m_settings.ConnectionTimeoutMs : kDefaultTimeoutMs;
}

int TCameraSource::ReceiveTimeoutMs() const
{
    return m_settings.ReceiveTimeoutMs > 0 ? m_settings.ReceiveTimeoutMs : kDefaultTimeoutMs;
}

bool TCameraSource::TakeFrameNow()
{
    // A quarter of an interval early still counts, so a camera streaming at exactly the wanted
    // rate is not thinned by jitter; the next slot moves on by a whole interval, so over any
    // longer while no more than the rate is taken.
    const qint64 now = MonotonicMs();
    const qint64 interval = FrameIntervalMs();
    const qint64 slack = interval / 4;
    // A zero m_nextDueMs means no frame was taken yet, so the first frame is always taken.
    if (m_nextDueMs != 0 && now < m_nextDueMs - slack)
        return false;
    // Example at 5 fps: interval 200, slack 50. A first frame at 1000 sets the next due time to
    // 1150; one at 1160 is taken and the next due time becomes max(1350, 1310) = 1350. After a
    // long gap the now-based term wins, so missed slots are not made up in a burst.
    m_nextDueMs = std::max(m_nextDueMs + interval, now + interval - slack);
    return true;
}

void TCameraSource::Deliver(const QImage& picture)
{
    const QSize wanted = m_settings.FrameSize;
    QImage sized = picture;
    // Only a valid, non-empty FrameSize that differs from the picture triggers scaling, and the
    // aspect ratio is not kept.
    if (wanted.isValid() && !wanted.isEmpty() && picture.size() != wanted)
        sized = picture.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Rotation comes after scaling, so a quarter turn swaps the wanted width and height in the
    // stored frame.
    m_frame = RotateFrame(sized, m_settings.Rotation);
    m_frameMs = MonotonicMs();
    // Recovery is logged once after a failure, and clearing the error makes the next Fail count as
    // new.
    if (m_failed) {
        m_failed = false;
        m_error.clear();
        qCInfo(lcCameraSource).noquote() << AddressForLog() << "delivers pictures again";
    }
    Q_EMIT FrameReady();
}

void TCameraSource::Fail(const QString& error)
{
    const QString text = WithoutSecrets(error);
    // Compared after masking, so the same error in a row is logged and signalled once; a first
    // failure or a different text is signalled.
    const bool isNew = !m_failed || text != m_error;
    m_failed = true;
    m_error = text;
    if (!isNew)
        return;
    qCWarning(lcCameraSource).noquote() << text;
    Q_EMIT Failed(text);
}

QString TCameraSource::WithoutSecrets(QString text) const
{
    // The password goes first, then the login; each plain occurrence is replaced, e.g. the login
    // admin in admin@cam gives ***@cam.
    for (const QString& secret : {m_password, m_login})
        if (!secret.isEmpty())
            text.replace(secret, QStringLiteral("***"));
    return text;
}

QImage RotateFrame(const QImage& image, int rotation)
{
    // Null images and values outside 1..7 come back unchanged.
    if (image.isNull() || rotation <= 0 || rotation > 7)
        return image;
    QImage turned = image;
    // Example: rotation 6 turns by 2 quarters (180 degrees) and then mirrors left to right;
    // rotation 4 only mirrors.
    if (const int quarters = rotation % 4; quarters > 0)
        turned = image.transformed(QTransform().rotate(90.0 * quarters));
    return rotation >= 4 ? turned.mirrored(true, false) : turned;
}

QString UrlForLog(const QUrl& url)
{
    if (url.isEmpty())
        return {};
    // User info and fragment are dropped, and query values whose keys look like credentials become
    // ***, e.g. ?user=a&res=640 becomes ?user=***&res=640.
    QUrl shown = url.adjusted(QUrl::RemoveUserInfo | QUrl::RemoveFragment);
    if (shown.hasQuery()) {
        QUrlQuery query(shown);
        auto items = query.queryItems(QUrl::FullyDecoded);
        for (auto& [key, value] : items)
            if (LooksLikeCredential(key))
                value = QStringLiteral("***");
        query.setQueryItems(items);
        shown.setQuery(query);
    }
    return shown.toString();
}

QList<TLocalCameraDevice> LocalCameraDevices()
{
    QList<TLocalCameraDevice> devices;
    // Each input keeps its id and description as Qt Multimedia reports them.
    for (const QCameraDevice& device : QMediaDevices::videoInputs())
        devices.append({device.id(), device.description()});
    return devices;
}
