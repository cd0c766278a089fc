#pragma once
#include <QDateTime>
#include <QDialog>

class QDateEdit;
class QDateTimeEdit;

// "Report date": asks for the date of a stored report (one date) or its date range (two), when
// the report is run from its ribbon button.
class TFormDatesItem : public QDialog {
    Q_OBJECT
public:
    // twoDates: a range from date1 to date2; otherwise date1 alone.
    TFormDatesItem(bool twoDates, const QDate& date1, const QDate& date2, QWidget* parent = nullptr);

    QDate Date1() const;
    QDate Date2() const;

    QDateEdit* deDate1 = nullptr;
    QDateEdit* deDate2 = nullptr;
};
