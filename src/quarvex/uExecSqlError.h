#pragma once
#include <QString>

#include <ibase.h>
#include <stdexcept>

// An error of the database or of a script, carrying the text the user sees unchanged.
class EExecSqlError : public std::runtime_error {
public:
    explicit EExecSqlError(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message)
    {
    }
    const QString& Message() const { return m_message; }

private:
    QString m_message;
};

// The server's own text of a status vector, lines joined as the client library joins them.
QString FormatStatusVector(const ISC_STATUS* vector);

// Throws EExecSqlError when the status vector of a handle API call holds an error.
void CheckIscStatus(const ISC_STATUS* vector);
