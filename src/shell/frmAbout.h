#pragma once
#include <QDialog>

class QLabel;
class QPushButton;

// The application's title, version and logo on a white window; Esc or Close closes it.
class TFormAbout : public QDialog {
    Q_OBJECT
public:
    explicit TFormAbout(QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Retranslate();

    QLabel* LblProgramName = nullptr;
    QLabel* LblVersion = nullptr;
    QLabel* ImgLogo = nullptr;
    QPushButton* BtnClose = nullptr;
};
