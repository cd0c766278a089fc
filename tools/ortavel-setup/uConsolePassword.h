#pragma once
#include <QString>

// Reading a password typed at a terminal without showing it. The only platform code of the tool.
bool StandardInputIsTerminal();
// Shows the prompt on standard error and reads one line with echo off; false at end of input.
bool ReadHiddenLine(const QString& prompt, QString& line);
