#pragma once
#include <QString>

#include <exception>

class QObject;

// The program-wide log of errors no caller handled. It writes only when the log file already
// exists (an installer creates it to switch logging on) and never raises or shows anything.
void LogException(const QString& message, const QString& className, const QString& senderClassName = {});
void LogException(const std::exception& error, const QObject* sender = nullptr);
// Same, into a given file (the program passes THelpFunctions::LogsFile()).
void LogExceptionTo(const QString& logFile, const QString& message, const QString& className,
                    const QString& senderClassName = {});
