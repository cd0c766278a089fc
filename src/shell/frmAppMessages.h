#pragma once
#include "uMessageIcons.h"

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;
class QTimer;
class QWidget;

// The program's message window: a picture and a text on a white panel, the buttons of the kind
// below it. Made for one message and freed when closed. Esc closes it with ResultCancel.
class TFormAppMessages : public QDialog {
    Q_OBJECT
public:
    enum TResult {
        ResultCancel = QDialog::Rejected,
        ResultOk = QDialog::Accepted,
        ResultYes = 6,
        ResultNo = 7
    };
    static constexpr int SavedCloseDelayMs = 2000;

    TFormAppMessages(TMessageKind kind, const QString& text, QWidget* parent = nullptr);

    TMessageKind Kind() const { return m_kind; }
    // Time after which the saved notice closes itself; only tests shorten it.
    void SetCloseDelay(int ms);

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildWindow(const QString& text);
    void Retranslate();

    TMessageKind m_kind;
    QLabel* LblText = nullptr;
    QLabel* ImgKind = nullptr;
    QWidget* PnlBottom = nullptr;
    QPushButton* BtnYes = nullptr;
    QPushButton* BtnOk = nullptr;
    QPushButton* BtnNo = nullptr;
    QTimer* TimerClose = nullptr;
};

// The message boxes every window uses. Each is modal and returns when the user closed it.
void ShowError(const QString& text, QWidget* parent = nullptr);
void ShowInformation(const QString& text, QWidget* parent = nullptr);
void ShowWarning(const QString& text, QWidget* parent = nullptr);
// True only when the user pressed Yes; No and Esc give false.
bool AskQuestion(const QString& text, QWidget* parent = nullptr);
// A notice without buttons that closes itself after two seconds.
void ShowSaved(const QString& text, QWidget* parent = nullptr);
