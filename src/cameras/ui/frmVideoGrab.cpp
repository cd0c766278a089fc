/*
 * Fixed-size tool window with one TCameraView per configured camera. Each view paints the latest
 * frame of its own TCameraSource, at the place GrabLayout gives it. The constructor creates the
 * sources, but a single-shot timer starts them only after StartDelayMs. TakePhotos turns the
 * latest frame of each working source into a photo on the given axle. While the window is meant to
 * take photos, it has no close button and ignores close requests.
 */
#include "frmVideoGrab.h"

#include "cameras/cServiceCamera.h"
#include "records/cItemWeightAxis.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QPainter>
#include <QTimer>

TCameraView::TCameraView(TCameraSource& source, int number, QWidget* parent)
    : QWidget(parent), m_source(source), m_number(number)
{
    setObjectName(QStringLiteral("VideoGrabSlave%1").arg(number));
    // paintEvent fills the whole widget black first, so Qt need not clear the background. A new
    // frame or a failure schedules a repaint.
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(&source, &TCameraSource::FrameReady, this, qOverload<>(&QWidget::update));
    connect(&source, &TCameraSource::Failed, this, qOverload<>(&QWidget::update));
}

void TCameraView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    const QImage frame = m_source.LatestFrame();
    // A failed source shows its error even if an older frame is still held.
    if (!frame.isNull() && !m_source.IsFailed()) {
        const QImage shown = frame.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        // Centred: a 640 x 360 frame in a 320 x 240 view scales to 320 x 180 and is drawn at (0,
        // 30).
        painter.drawImage(QPoint((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown);
        // The stamp shows the time of painting, not the time the frame arrived.
        PhotoCapture::DrawTimeStamp(painter, height(), QDateTime::currentDateTime());
        return;
    }
    painter.setPen(Qt::white);
    const QString text = m_source.IsFailed()
                             ? QStringLiteral("VIDEO ERROR\n") + tr("Camera %1: %2").arg(m_number).arg(m_source.ErrorText())
                             : tr("Camera %1: waiting for a picture").arg(m_number);
    painter.drawText(rect().adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap, text);
}

TFormVideoGrab::TFormVideoGrab(TGrabSettings settings, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_settings(std::move(settings))
{
    setObjectName(QStringLiteral("TFormVideoGrab"));
    setWindowTitle(tr("The preview image from the cameras"));
    // Closed by hand only when no photos are expected of it.
    if (!m_settings.TakesPhotos)
        setWindowFlag(Qt::WindowCloseButtonHint, true);
    const QList<QPoint> places =
        GrabLayout::Positions(m_settings.Mode, int(m_settings.Cameras.size()), m_settings.Preview);
    for (int i = 0; i < m_settings.Cameras.size(); ++i) {
        const TGrabCamera& camera = m_settings.Cameras[i];
        m_sources.push_back(TCameraSource::Create(camera.Source));
        auto* view = new TCameraView(*m_sources.back(), camera.Number, this);
        // Positions gives one point per camera, so places[i] exists for every i.
        view->setGeometry(QRect(places[i], m_settings.Preview));
        m_views.append(view);
    }
    const QSize client = GrabLayout::ClientSize(m_settings.Mode, int(m_settings.Cameras.size()), m_settings.Preview);
    setFixedSize(client);
    m_start = new QTimer(this);
    m_start->setSingleShot(true);
    m_start->setInterval(StartDelayMs);
    connect(m_start, &QTimer::timeout, this, &TFormVideoGrab::StartPreviews);
    m_start->start();
}

TFormVideoGrab::~TFormVideoGrab()
{
    // Each view holds a reference to its source, so the views go first and can no longer paint
    // from a source that is stopped or gone.
    qDeleteAll(m_views); // before the sources they show
    m_views.clear();
    for (auto& source : m_sources)
        source->Stop();
}

void TFormVideoGrab::StartPreviews()
{
    for (auto& source : m_sources)
        source->Start();
    m_started = true;
}

// Every photo of one call shares the same time, both in its stamp and in its file name. Failed
// sources are logged and skipped. A source with no frame yet, or a photo that cannot be written,
// is left out through MakePhoto's own logging. Each camera's own JPEG quality replaces the one in
// the shared options.
void TFormVideoGrab::TakePhotos(TItemWeightAxis& axle)
{
    if (!m_settings.TakesPhotos)
        return;
    const QDateTime now = QDateTime::currentDateTime();
    for (int i = 0; i < m_settings.Cameras.size(); ++i) {
        const TGrabCamera& camera = m_settings.Cameras[i];
        TCameraSource& source = *m_sources[std::size_t(i)];
        if (source.IsFailed()) {
            qCWarning(lcCameras).noquote() << "photo of camera" << camera.Number << "left out:" << source.ErrorText();
            continue;
        }
        TPhotoOptions options = m_settings.Photos;
        options.JpegQuality = camera.JpegQuality;
        if (auto photo = PhotoCapture::MakePhoto(source.LatestFrame(), camera.Number, options, now))
            axle.Photos().push_back(std::move(photo));
    }
}

void TFormVideoGrab::closeEvent(QCloseEvent* event)
{
    // While photos are expected, every close request is ignored, so the window stays open until it
    // is destroyed in code.
    if (m_settings.TakesPhotos) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}
