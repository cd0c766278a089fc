#pragma once
#include <QWidget>

class QLabel;
class QProgressBar;
class QTimer;

// The start-up picture: borderless, centred, a progress bar that advances by one every 30 ms;
// at 100 it emits Finished and closes itself.
class TFormSplashScreen : public QWidget {
    Q_OBJECT
public:
    static constexpr int StepMs = 30;
    explicit TFormSplashScreen(QWidget* parent = nullptr);
    void Start();

Q_SIGNALS:
    void Finished();

private:
    void Step();

    QProgressBar* pbProgress = nullptr;
    QLabel* lblText = nullptr;
    QTimer* TimerProgress = nullptr;
};

// Shown while the program closes its windows: borderless and centred with one line of text.
class TFormAppClosing : public QWidget {
    Q_OBJECT
public:
    explicit TFormAppClosing(QWidget* parent = nullptr);
};
