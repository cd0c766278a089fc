#pragma once
#include <QWidget>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QToolButton;
class TLicence;

// One licensee record in the settings window: its fields bound to the record, and the commands
// to delete it or make it the active one, which the settings window carries out (and then
// rebuilds the frames). Red for a record marked deleted, sky blue for the active one.
class TFormOneLicenceSettings : public QWidget {
    Q_OBJECT
public:
    TFormOneLicenceSettings(TLicence& licence, QWidget* parent);
    ~TFormOneLicenceSettings() override;

    TLicence& Licence() const { return m_licence; }
    // Below full access to the settings the record is shown, not edited.
    void SetReadOnly(bool readOnly);
    // The caption and colour from the record's name and marks as they are now.
    void UpdateLook();

    QGroupBox* gbLicence = nullptr;
    QLineEdit* edtName = nullptr;
    QLineEdit* edtAddress = nullptr;
    QLineEdit* edtPhone = nullptr;
    QLineEdit* edtLocation = nullptr;
    QAction* actLicenceDel = nullptr;
    QAction* actLicenceSetActive = nullptr;

Q_SIGNALS:
    void DeleteRequested();
    void SetActiveRequested();

protected:
    void changeEvent(QEvent* event) override;

private:
    void Retranslate();

    TLicence& m_licence;
    QLabel* lblName = nullptr;
    QLabel* lblAddress = nullptr;
    QLabel* lblPhone = nullptr;
    QLabel* lblLocation = nullptr;
    QToolButton* btnLicenceDel = nullptr;
    QToolButton* btnLicenceSetActive = nullptr;
};
