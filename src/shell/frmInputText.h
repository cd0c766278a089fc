#pragma once
#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TItemInputForm;

// Asks for one line of text and up to two yes/no options described by the caller's parameter
// object. The controls are bound to its fields, so the caller reads the answers from it after
// exec() returned Accepted. OK refuses a text that is empty after trimming.
class TFormInputText : public QDialog {
    Q_OBJECT
public:
    static constexpr int MaxLength = 100;

    TFormInputText(TItemInputForm& params, QWidget* parent = nullptr);
    ~TFormInputText() override;

    void ActOk();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Retranslate();

    TItemInputForm& m_params;
    QLabel* lblCaption = nullptr;
    QLineEdit* edtValue = nullptr;
    QCheckBox* chbBoolValue1 = nullptr;
    QCheckBox* chbBoolValue2 = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;
};
