#pragma once
#include <QString>

class QWidget;

// The file questions every window asks. Each runs a modal dialog that may go with its parent
// (see TModalDialog); then, as when the user cancels, the answer is empty.
namespace FileDialogs {

// A file to write. `proposed` is a folder, a file name or both; `filters` are separated by ";;"
// and `chosenFilter`, when given, selects one first and receives the one chosen.
QString AskSaveFile(QWidget* parent, const QString& caption, const QString& proposed, const QString& filters,
                    QString* chosenFilter = nullptr);
// An existing file to read.
QString AskOpenFile(QWidget* parent, const QString& caption, const QString& folder, const QString& filters);
// An existing folder.
QString AskFolder(QWidget* parent, const QString& caption, const QString& folder);

} // namespace FileDialogs
