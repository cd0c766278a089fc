/*
 * Appends unhandled-error reports to a log file and reports nothing to its caller. LogExceptionTo
 * writes a dashed block with time, message, class and optional sender class, but only into a file
 * that already exists. The std::exception overload builds these fields from what(), the demangled
 * dynamic type and the sender's meta-object class name. The message overload sends them to
 * THelpFunctions::LogsFile().
 */
#include "uExceptionLog.h"

#include "uHelpFunctions.h"

#include <QDateTime>
#include <QFile>
#include <QObject>
#include <QTextStream>

#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace {
QString DemangledName(const std::type_info& type)
{
    int status = 0;
    // The demangler allocates with malloc, so std::free releases the buffer. When demangling
    // fails, the raw type name is used instead.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return QString::fromUtf8(status == 0 && name ? name.get() : type.name());
}
} // namespace

void LogExceptionTo(const QString& logFile, const QString& message, const QString& className,
                    const QString& senderClassName)
{
    try {
        QFile file(logFile);
        // An absent file means logging is off. Open never creates the file here, because existence
        // is checked first.
        if (!file.exists() || !file.open(QIODevice::Append | QIODevice::Text))
            return;
        const QString line(30, QLatin1Char('-'));
        QTextStream out(&file);
        out << '\n' << line << '\n';
        out << "Date: " << QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) << '\n';
        out << "E.Message: " << message << '\n';
        out << "E.ClassName: " << className << '\n';
        if (!senderClassName.isEmpty())
            out << "------\n" << "Sender.ClassName: " << senderClassName << '\n';
        out << line << '\n';
    } catch (...) {
        // Logging must never become a failure of its own.
    }
}

void LogException(const QString& message, const QString& className, const QString& senderClassName)
{
    LogExceptionTo(THelpFunctions::LogsFile(), message, className, senderClassName);
}

void LogException(const std::exception& error, const QObject* sender)
{
    // typeid on a reference gives the dynamic type, so a derived exception logs its own class
    // name, not std::exception.
    LogException(QString::fromUtf8(error.what()), DemangledName(typeid(error)),
                 sender ? QString::fromLatin1(sender->metaObject()->className()) : QString());
}
