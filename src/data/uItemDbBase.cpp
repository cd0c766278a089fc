/*
 * Implements the base item's construction, text change detection, copying and loading from a row,
 * along with the stored and shown name pair that keeps a translated shipped name out of saves.
 */
#include "uItemDbBase.h"

#include "uDbRow.h"

// A new item starts with both dates at one moment; the creation date is set first, so the edit
// date can copy it.
TItemDBBase::TItemDBBase()
    : m_creationDate(QDateTime::currentDateTime()), m_editDate(m_creationDate)
{
}

bool TItemDBBase::AssignText(QString& field, const QString& value)
{
    // Compares the current text with the trimmed new value: "Box" and " Box " count as equal,
    // while "Boxes " is stored with its blank.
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
    m_storedName = source.m_storedName;
    m_shownName = source.m_shownName;
    m_isDeleted = source.m_isDeleted;
    m_creationDate = source.m_creationDate;
    m_idAuthor = source.m_idAuthor;
    m_editDate = source.m_editDate;
    m_idEditor = source.m_idEditor;
    m_isModified = source.m_isModified;
}

// Fields are written directly rather than through Assign, so loading does not raise the modified
// mark.
void TItemDBBase::LoadFromQuery(const IDbRow& row, bool withName)
{
    m_id = row.Value("ID").toInt();
    if (withName) {
        const QString stored = row.Value("NAME").toString();
        m_name = ShippedNames::ShownName(ShippedRow(row), stored);
        // A stored "X" shown as "Y" keeps both "X" and "Y"; an untranslated name clears both, so a
        // reload leaves no earlier pair behind.
        const bool translated = m_name != stored;
        m_storedName = translated ? stored : QString();
        m_shownName = translated ? m_name : QString();
    }
    m_creationDate = row.Value("CREATION_DATE").toDateTime();
    m_idAuthor = row.Value("ID_AUTHOR").toInt();
    m_editDate = row.Value("EDIT_DATE").toDateTime();
    m_idEditor = row.Value("ID_EDITOR").toInt();
}

QString TItemDBBase::NameToStore() const
{
    // Blanks around the name still match: with shown name "Y", a name of "Y " saves the stored
    // name, while any other edit saves the name as typed.
    if (!m_shownName.isEmpty() && m_name.trimmed() == m_shownName)
        return m_storedName;
    return m_name;
}

TShippedRow TItemDBBase::ShippedRow(const IDbRow&) const
{
    return {};
}
