#pragma once
#include "uMessageIcons.h"

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;
class QTimer;
class QWidget;

// The buttons under a message: those of its kind (Ok; Yes and No for a question; none for the
// saved notice), or Save, Discard and Cancel for work that a close would lose.
enum class TMessageButtons { OfKind, SaveDiscardCancel };

// The program's message window: a picture and a text on a white panel, the buttons of the kind
// below it. Made for one message and freed when closed. Esc closes it with ResultCancel. A
// question's default button is the safe answer: No, or Cancel.
class TFormAppMessages : public QDialog {
    Q_OBJECT
public:
    enum TResult {
        ResultCancel = QDialog::Rejected,
        ResultOk = QDialog::Accepted,
        ResultYes = 6,
        ResultNo = 7,
        ResultSave = 8,
        ResultDiscard = 9
    };
    static constexpr int SavedCloseDelayMs = 2000;

    TFormAppMessages(TMessageKind kind, const QString& text, QWidget* parent = nullptr,
                     TMessageButtons buttons = TMessageButtons::OfKind);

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
    TMessageButtons m_buttons;
    QLabel* LblText = nullptr;
    QLabel* ImgKind = nullptr;
    QWidget* PnlBottom = nullptr;
    QPushButton* BtnYes = nullptr;
    QPushButton* BtnOk = nullptr;
    QPushButton* BtnNo = nullptr;
    QPushButton* BtnSave = nullptr;
    QPushButton* BtnDiscard = nullptr;
    QPushButton* BtnCancel = nullptr;
    QTimer* TimerClose = nullptr;
};

// The message boxes every window uses. Each is modal and returns when the user closed it.
void ShowError(const QString& text, QWidget* parent = nullptr);
void ShowInformation(const QString& text, QWidget* parent = nullptr);
void ShowWarning(const QString& text, QWidget* parent = nullptr);
// True only when the user pressed Yes; No and Esc give false. No is the default button.
bool AskQuestion(const QString& text, QWidget* parent = nullptr);
// Save, Discard or Cancel (also Esc and the default button) for work a close would lose:
// TFormAppMessages::ResultSave, ResultDiscard or ResultCancel.
int AskToSaveChanges(const QString& text, QWidget* parent = nullptr);
// A notice without buttons that closes itself after two seconds.
void ShowSaved(const QString& text, QWidget* parent = nullptr);
