#pragma once
#include "cameras/cManagerCamera.h"
#include "station/uWeighingPorts.h"

#include <QWidget>

#include <memory>
#include <vector>

class QTimer;

// One camera's live picture with the time in its corner, or why there is none.
class TCameraView : public QWidget {
    Q_OBJECT
public:
    TCameraView(TCameraSource& source, int number, QWidget* parent = nullptr);
    TCameraSource& Source() const { return m_source; }
    int Number() const { return m_number; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TCameraSource& m_source;
    int m_number = 0;
};

// The live pictures of a scale's cameras beside its station, and the photos of a weighing: on
// request every camera's latest picture becomes a photo of the axle, at once (no waiting for a
// frame, no nested event loop). While photos are expected the window cannot be closed by hand.
class TFormVideoGrab : public QWidget, public IWeighingCamera {
    Q_OBJECT
public:
    static constexpr int StartDelayMs = 500;

    explicit TFormVideoGrab(TGrabSettings settings, QWidget* parent = nullptr);
    ~TFormVideoGrab() override;

    // One photo per camera with a picture, attached to the axle; a camera without one is logged
    // and left out.
    void TakePhotos(TItemWeightAxis& axle) override;

    const TGrabSettings& Settings() const { return m_settings; }
    QList<TCameraView*> Views() const { return m_views; }
    bool Started() const { return m_started; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void StartPreviews();

    TGrabSettings m_settings;
    std::vector<std::unique_ptr<TCameraSource>> m_sources;
    QList<TCameraView*> m_views;
    QTimer* m_start = nullptr;
    bool m_started = false;
};
