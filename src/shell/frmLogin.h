#pragma once
#include <QDialog>
#include <QLoggingCategory>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class TManagerSettings;
class TManagerUsers;

Q_DECLARE_LOGGING_CATEGORY(lcLogin)

// The login at start-up: the two edits are bound to the current user's Login and Password, OK
// checks them against the database and closes with Accepted only after a successful login; a
// failed one shows the reason and leaves the dialog open for another attempt.
class TFormLogin : public QDialog {
    Q_OBJECT
public:
    TFormLogin(TManagerUsers& users, TManagerSettings& settings, QWidget* parent = nullptr);
    ~TFormLogin() override;

    void ActOk();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Retranslate();

    TManagerUsers& m_users;
    TManagerSettings& m_settings;
    QLabel* cxImage1 = nullptr;
    QLabel* cxLabel1 = nullptr;
    QLabel* cxLabel2 = nullptr;
    QLineEdit* edtLogin = nullptr;
    QLineEdit* edtPassword = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;
};
