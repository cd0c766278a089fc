#pragma once
#include <QDialog>

class TUnsavedChanges;

// Base of the program's dialogs. A dialog that edits (a TUnsavedChanges, or one that holds an
// editing form: SetEditing) asks before Cancel, Esc or its close button throw its work away; work
// saved on that question ends the dialog as accepted, as its Ok would.
class TFormAncestorForDialog : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;

    void reject() override;
    // The form whose work the dialog holds, when it is not the dialog itself.
    void SetEditing(TUnsavedChanges* editing) { m_editing = editing; }

private:
    TUnsavedChanges* m_editing = nullptr;
};
