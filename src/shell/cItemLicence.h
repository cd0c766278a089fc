#pragma once
#include "data/uItemDbBase.h"

#include <QString>

// A licensee: the company that uses the program (Name), whose data receipts and reports print
// when it is the active one. Which record is active is this station's setting, not stored here.
class TLicence : public TItemDBBase {
    Q_GADGET
    Q_PROPERTY(QString LicenceName READ LicenceName WRITE SetLicenceName)
    Q_PROPERTY(QString Address READ Address WRITE SetAddress)
    Q_PROPERTY(QString Phone READ Phone WRITE SetPhone)
    Q_PROPERTY(bool IsActive READ IsActive WRITE SetIsActive)
    Q_PROPERTY(QString Location READ Location WRITE SetLocation)
public:
    TLicence() = default;
    // A copy carries the values and marks, never the controls bound to the original.
    TLicence(const TLicence& source) : TItemDBBase() { CopyFrom(source); }

    const QMetaObject* MetaObject() const override { return &staticMetaObject; }

    // The caption of the record's frame; neither of the two is stored, so neither is a change.
    const QString& LicenceName() const { return v.LicenceName; }
    void SetLicenceName(const QString& value) { v.LicenceName = value; }
    bool IsActive() const { return v.IsActive; }
    void SetIsActive(bool value) { v.IsActive = value; }

    const QString& Address() const { return v.Address; }
    void SetAddress(const QString& value) { AssignText(v.Address, value); }
    const QString& Phone() const { return v.Phone; }
    void SetPhone(const QString& value) { AssignText(v.Phone, value); }
    const QString& Location() const { return v.Location; }
    void SetLocation(const QString& value) { AssignText(v.Location, value); }

    void CopyFrom(const TItemDBBase& source) override;
    // The standard columns, ADDRESS, PHONE and LOCATION.
    void LoadFromQuery(const IDbRow& row, bool withName = true) override;

private:
    struct TValues {
        QString LicenceName;
        QString Address;
        QString Phone;
        bool IsActive = false;
        QString Location;
    } v;
};
