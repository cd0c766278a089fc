#pragma once
#include "SimFrames.h"
#include "uPtyPlatform.h"

#include <QElapsedTimer>
#include <QObject>
#include <QSocketNotifier>
#include <QTimer>

#include <deque>
#include <memory>
#include <random>

struct TSimOptions {
    int Model = 0;
    QString LinkPath;
    int PeriodMs = 100; // between frames of the continuous models
    int SplitBytes = 0; // 0: whole frames
};

// One simulated indicator on a pseudo-terminal: answers requests of the polled models, streams
// the continuous ones, and plays the scenarios it is told (commands as typed on standard input).
class TSimIndicator : public QObject {
    Q_OBJECT
public:
    explicit TSimIndicator(const TSimOptions& options);
    ~TSimIndicator() override;
    bool Start(QString& error);
    // One command line; false with a message when it is not understood.
    bool Execute(const QString& line, QString& message);

Q_SIGNALS:
    void QuitRequested();

private:
    bool OpenPty(QString& error);
    void ClosePty();
    void MasterReadable();
    void Tick();
    void Send(const QByteArray& bytes);
    void SendNextPiece();
    void Answer();
    void StreamTick();
    double CurrentWeight();
    bool Ramping();
    void SetTarget(double weight, int rampMs);
    void StartVehicle(const QList<double>& axles);
    void After(int ms, std::function<void()> action);

    TSimOptions m_options;
    TPtyPair m_pty;
    std::unique_ptr<QSocketNotifier> m_readNotifier;
    QTimer m_tick;
    QTimer m_pieceTimer;
    QElapsedTimer m_clock;
    std::deque<QByteArray> m_pieces;
    QByteArray m_received;
    std::mt19937 m_random{12345};

    // The load on the platform: a ramp from m_from to m_target.
    double m_from = 0;
    double m_target = 0;
    qint64 m_rampStart = 0;
    int m_rampMs = 0;
    int m_decimals = 0;
    TSimLoad m_load = TSimLoad::Normal;
    bool m_silent = false;
    bool m_streaming = false;     // the Flintec stream runs once it was asked for
    std::deque<double> m_samples; // scripted Flintec samples still to send
    QList<TSimChannel> m_channels;
    quint64 m_generation = 0; // scenarios in flight are cancelled by a newer one
};
