#pragma once
#include <QObject>
#include <QProcess>
#include <QString>
#include <QTimer>

#include <functional>
#include <vector>

class TFormMainBrimora;
class TFormScale;
class TScale;

// Pictures of one station window during a weighing: indicator-sim plays the scale's indicator on
// the scale's own port, the station is opened from its button as the operator would, and each
// step sends the simulator a command, waits until the window shows what it should, then saves the
// main window as <prefix>-<step>.png.
//   static indicators: stable, unstable, overload, nocomm
//   3590E (axle records): axles, with the countdown running
//   Flintec (sampled axles): axle, the third axle crossing with two in the grid
class TStationShots : public QObject {
    Q_OBJECT
public:
    TStationShots(TFormMainBrimora& main, const QString& prefix, QObject* parent = nullptr);
    ~TStationShots() override;
    // Starts the simulator and the station; false with a message when it cannot.
    bool Start(const QString& scaleName, QString& error);

Q_SIGNALS:
    void Finished(bool ok, const QString& message);

private:
    struct TStep {
        QString Name;
        QString Command;
        std::function<bool()> Shown;
    };
    bool StartSimulator(const TScale& scale, QString& error);
    void PlanSteps(int model);
    void NextStep();
    void Poll();
    void Fail(const QString& message);

    TFormMainBrimora& m_main;
    QString m_prefix;
    QProcess m_sim;
    TFormScale* m_station = nullptr;
    std::vector<TStep> m_steps;
    std::size_t m_step = 0;
    QTimer m_poll;
    int m_waitedMs = 0;
    QStringList m_saved;
};
