#pragma once
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <vector>

class TFormMainBrimora;
class TFormSettings;

// Pictures of the settings window: a sample licensee stored through the licence manager (so the
// licence page has a frame), the window opened by the program's own "Settings" command, then each
// page of the tree and each tab of the first scale's page chosen as the user would, saved as
// <prefix>-<page>.png once the layout has settled, and the window closed without storing anything.
// The first camera's "Test" is pressed too: its live preview is saved as <prefix>-camera-preview.png.
class TSettingsShots : public QObject {
    Q_OBJECT
public:
    TSettingsShots(TFormMainBrimora& main, const QString& prefix, QObject* parent = nullptr);

    // Stores the sample licensee as the logged-in operator unless a record of its name is there
    // already (the pictures of every language come from one station). False with a message.
    static bool AddSampleLicence(QString& error);
    // Runs the command and starts watching for the window.
    void Start();

Q_SIGNALS:
    void Finished(bool ok, const QString& message);

private:
    struct TStep {
        QString Name;
        std::function<bool(TFormSettings&)> Show; // false: the page is not there
        // The window pictured once it has settled (the settings window when not given) and how
        // long that takes; a window of its own is closed after its picture.
        std::function<QWidget*()> Target = {};
        int SettleMs = 400;
    };
    void PlanSteps();
    void Poll();
    void NextStep();
    void Finish(bool ok, const QString& message);

    TFormMainBrimora& m_main;
    QString m_prefix;
    QPointer<TFormSettings> m_window;
    std::vector<TStep> m_steps;
    std::size_t m_step = 0;
    QTimer m_poll;
    int m_waitedMs = 0;
    QStringList m_saved;
};
