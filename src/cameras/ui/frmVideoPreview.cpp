/*
 * Opens a tool dialog that owns a camera source built from the given settings and shows it in one
 * fixed-size camera view. The source starts after a short delay. A failure puts an error caption
 * up and logs the source's error text, and the next frame brings back the caption saved at
 * construction.
 */
#include "frmVideoPreview.h"

#include "cameras/cServiceCamera.h"
#include "frmVideoGrab.h"

#include <QTimer>
#include <QVBoxLayout>

TFormVideoPreview::TFormVideoPreview(const TCameraSourceSettings& source, QSize size, const QString& title,
                                     QWidget* parent)
    : QDialog(parent, Qt::Tool), m_source(TCameraSource::Create(source))
{
    setObjectName(QStringLiteral("TFormVideoPreview"));
    // A size not set yet shows the smallest picture.
    if (size.width() <= 0 || size.height() <= 0)
        size = QSize(320, 240);
    m_view = new TCameraView(*m_source, 0, this);
    m_view->setFixedSize(size);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    m_caption = QStringLiteral("%1  %2x%3").arg(title).arg(size.width()).arg(size.height());
    setWindowTitle(m_caption);
    connect(m_source.get(), &TCameraSource::Failed, this, &TFormVideoPreview::ShowError);
    connect(m_source.get(), &TCameraSource::FrameReady, this, [this] {
        if (m_error) {
            m_error = false;
            setWindowTitle(m_caption);
        }
    });
    // The source is the timer's context, so if the dialog and its source are destroyed before the
    // delay runs out, Start is never called.
    QTimer::singleShot(StartDelayMs, m_source.get(), &TCameraSource::Start);
}

TFormVideoPreview::~TFormVideoPreview()
{
    delete m_view; // before the source it shows
    m_view = nullptr;
    m_source->Stop();
}

void TFormVideoPreview::ShowError()
{
    m_error = true;
    setWindowTitle(QStringLiteral("VIDEO ERROR"));
    qCWarning(lcCameras).noquote() << "camera test:" << m_source->ErrorText();
}
