#include "uItemDbBase.h"

#include "uDbRow.h"

TItemDBBase::TItemDBBase()
    : m_creationDate(QDateTime::currentDateTime()), m_editDate(m_creationDate)
{
}

bool TItemDBBase::AssignText(QString& field, const QString& value)
{
    if (field == value.trimmed())
        return false;
    field = value;
    m_isModified = true;
    return true;
}

void TItemDBBase::SetName(const QString& value)
{
    AssignText(m_name, value);
}

void TItemDBBase::CopyFrom(const TItemDBBase& source)
{
    m_id = source.m_id;
    m_name = source.m_name;
    m_isDeleted = source.m_isDeleted;
    m_creationDate = source.m_creationDate;
    m_idAuthor = source.m_idAuthor;
    m_editDate = source.m_editDate;
    m_idEditor = source.m_idEditor;
    m_isModified = source.m_isModified;
}

void TItemDBBase::LoadFromQuery(const IDbRow& row, bool withName)
{
    m_id = row.Value("ID").toInt();
    if (withName)
        m_name = row.Value("NAME").toString();
    m_creationDate = row.Value("CREATION_DATE").toDateTime();
    m_idAuthor = row.Value("ID_AUTHOR").toInt();
    m_editDate = row.Value("EDIT_DATE").toDateTime();
    m_idEditor = row.Value("ID_EDITOR").toInt();
}
