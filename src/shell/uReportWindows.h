#pragma once

class TFormMainBrimora;

#include <QDateTime>

class QWidget;

// Hooks the report creator and the stored reports' ribbon buttons to the main window's commands.
void RegisterReportWindows(TFormMainBrimora& main);
// The report creator, modal, with a period to offer (invalid ends: today).
void OpenReportCreator(QWidget* parent, const QDateTime& start, const QDateTime& stop);
