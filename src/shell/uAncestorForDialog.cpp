/*
 * Sends every rejection (Cancel, Esc or the close button) through the editing form's close
 * confirmation before the dialog ends.
 */
#include "uAncestorForDialog.h"

#include "uUnsavedChanges.h"

void TFormAncestorForDialog::reject()
{
    TUnsavedChanges* editing = m_editing ? m_editing : UnsavedChangesOf(this);
    bool saved = false;
    if (editing && !editing->ConfirmClose(this, &saved))
        return;
    if (saved)
        accept();
    else
        QDialog::reject();
}
