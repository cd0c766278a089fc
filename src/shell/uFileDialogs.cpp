/*
 * Thin wrappers that build a modal file dialog for saving, opening or choosing a folder. Each
 * returns the chosen path, or an empty string when the dialog is not accepted or nothing is
 * selected. Each also gives its dialog an object name by which it can be found.
 */
#include "uFileDialogs.h"

#include "uModalDialog.h"

#include <QFileDialog>

namespace FileDialogs {

namespace {

QString Ask(TModalDialog<QFileDialog>& dialog, QString* chosenFilter)
{
    // A non-empty filter passed in preselects that filter. On acceptance the filter the user ended
    // with is written back, so the caller can offer it again next time.
    if (chosenFilter && !chosenFilter->isEmpty())
        dialog->selectNameFilter(*chosenFilter);
    // A dialog that is not accepted leaves chosenFilter as it was.
    if (!dialog.Accepted() || dialog->selectedFiles().isEmpty())
        return {};
    if (chosenFilter)
        *chosenFilter = dialog->selectedNameFilter();
    return dialog->selectedFiles().constFirst();
}

} // namespace

QString AskSaveFile(QWidget* parent, const QString& caption, const QString& proposed, const QString& filters,
                    QString* chosenFilter)
{
    TModalDialog<QFileDialog> dialog(parent, caption, proposed, filters);
    dialog->setObjectName(QStringLiteral("dlgSaveFile"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    // AnyFile allows a name that does not exist yet.
    dialog->setFileMode(QFileDialog::AnyFile);
    return Ask(dialog, chosenFilter);
}

QString AskOpenFile(QWidget* parent, const QString& caption, const QString& folder, const QString& filters)
{
    TModalDialog<QFileDialog> dialog(parent, caption, folder, filters);
    dialog->setObjectName(QStringLiteral("dlgOpenFile"));
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    // ExistingFile accepts only one file, and only one that exists.
    dialog->setFileMode(QFileDialog::ExistingFile);
    return Ask(dialog, nullptr);
}

QString AskFolder(QWidget* parent, const QString& caption, const QString& folder)
{
    TModalDialog<QFileDialog> dialog(parent, caption, folder);
    dialog->setObjectName(QStringLiteral("dlgFolder"));
    dialog->setFileMode(QFileDialog::Directory);
    // Lists folders only, without their files.
    dialog->setOption(QFileDialog::ShowDirsOnly, true);
    return Ask(dialog, nullptr);
}

} // namespace FileDialogs
