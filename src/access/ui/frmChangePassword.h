#pragma once
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class TManagerUsers;

// The logged-in user changes their own password: the current one, then the new one twice. Ok
// checks and stores (TPasswordChange) and closes with Accepted only after the change; a refusal
// shows its reason and leaves the dialog open with the field to mend focused.
class TFormChangePassword : public QDialog {
    Q_OBJECT
public:
    explicit TFormChangePassword(TManagerUsers& users, QWidget* parent = nullptr);

    void ActOk();

    QLineEdit* edtOldPassword = nullptr;
    QLineEdit* edtNewPassword = nullptr;
    QLineEdit* edtRepeatPassword = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Retranslate();

    TManagerUsers& m_users;
    QLabel* lblUser = nullptr;
    QLabel* lblOldPassword = nullptr;
    QLabel* lblNewPassword = nullptr;
    QLabel* lblRepeatPassword = nullptr;
};
