#pragma once
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

// The pictures of the simulated camera: each one a little later in a scene that never repeats,
// so a test can tell two frames apart and a person can see the camera is live. A red square
// marks the top left corner, so a rotation shows at a glance.
class TSimScene {
public:
    TSimScene(QSize size, QString name, int jpegQuality = 80);
    // The next picture, encoded as JPEG.
    QByteArray NextJpeg();
    QImage Draw(quint64 number) const;
    quint64 Count() const { return m_count; }

private:
    QSize m_size;
    QString m_name;
    int m_quality;
    quint64 m_count = 0;
};
