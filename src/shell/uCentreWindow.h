#pragma once
class QWidget;

// Centres a dialog on its owner's window, or on the screen when it has none.
void CentreOnOwner(QWidget* dialog);
