/*
 * A small modal dialog that asks for one report date or for a from–to range. Each editor starts
 * from the given date, or from today when that date is invalid. The second editor exists only in
 * range mode. Before accepting, OK raises an end date that is earlier than the start up to the
 * start. Date2 falls back to the first date when there is no second editor, so a caller can read
 * both dates in either mode.
 */
#include "frmDatesItem.h"

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>

TFormDatesItem::TFormDatesItem(bool twoDates, const QDate& date1, const QDate& date2, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TFormDatesItem"));
    setWindowTitle(tr("Report date"));
    const QDate today = QDate::currentDate();
    // An invalid date1, such as a default-constructed QDate, opens the editor at today.
    deDate1 = new QDateEdit(date1.isValid() ? date1 : today, this);
    deDate1->setObjectName(QStringLiteral("deDate1"));
    deDate1->setCalendarPopup(true);
    auto* form = new QFormLayout;
    if (twoDates) {
        // In one-date mode deDate2 stays null; the OK handler and Date2 both test for that.
        deDate2 = new QDateEdit(date2.isValid() ? date2 : today, this);
        deDate2->setObjectName(QStringLiteral("deDate2"));
        deDate2->setCalendarPopup(true);
        form->addRow(tr("From"), deDate1);
        form->addRow(tr("To"), deDate2);
    } else {
        form->addRow(tr("Date"), deDate1);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Ok"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        // A range ends on or after its start.
        if (deDate2 && deDate2->date() < deDate1->date())
            deDate2->setDate(deDate1->date());
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

QDate TFormDatesItem::Date1() const
{
    return deDate1->date();
}

QDate TFormDatesItem::Date2() const
{
    // In one-date mode the single date is returned again, so a caller can treat it as the range
    // date1..date1.
    return deDate2 ? deDate2->date() : deDate1->date();
}
