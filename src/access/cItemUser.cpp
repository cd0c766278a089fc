/*
 * User item behaviour. The two name setters store the text and then rebuild the display name
 * "surname first-name"; the other text setters only store. CopyFrom copies the base, then the user
 * fields when the source is a user. TUserSimple::FromUser builds the light list copy from a full
 * user, carrying its name, enabled flag and modified state.
 */
#include "cItemUser.h"

QString TUser::DisplayName(const QString& surname, const QString& firstName)
{
    // Surname first, one space between: surname "Smith" and first name "Anna" give "Smith Anna".
    // An empty part leaves a leading or trailing space.
    return QStringLiteral("%1 %2").arg(surname, firstName);
}

void TUser::UpdateName()
{
    const QString name = DisplayName(m_surname, m_firstName);
    // Goes through the base SetName because TUser's own SetName ignores its argument; when the
    // name already matches, nothing is set.
    if (name != Name())
        TItemDBBase::SetName(name);
}

void TUser::SetFirstName(const QString& value)
{
    AssignText(m_firstName, value);
    UpdateName();
}

void TUser::SetSurname(const QString& value)
{
    AssignText(m_surname, value);
    UpdateName();
}

void TUser::SetLogin(const QString& value)
{
    AssignText(m_login, value);
}

void TUser::SetPassword(const QString& value)
{
    AssignText(m_password, value);
}

void TUser::SetPasswordRepeated(const QString& value)
{
    AssignText(m_passwordRepeated, value);
}

void TUser::CopyFrom(const TItemDBBase& source)
{
    TItemDBBase::CopyFrom(source);
    if (const auto* s = dynamic_cast<const TUser*>(&source)) {
        m_firstName = s->m_firstName;
        m_surname = s->m_surname;
        m_isEnabled = s->m_isEnabled;
        m_login = s->m_login;
        m_password = s->m_password;
        m_passwordRepeated = s->m_passwordRepeated;
    }
}

void TUserSimple::CopyFrom(const TItemDBBase& source)
{
    TItemDBBase::CopyFrom(source);
    if (const auto* s = dynamic_cast<const TUserSimple*>(&source))
        m_isEnabled = s->m_isEnabled;
}

std::unique_ptr<TUserSimple> TUserSimple::FromUser(const TUser& user)
{
    auto simple = std::make_unique<TUserSimple>();
    simple->TItemDBBase::CopyFrom(user);
    simple->m_isEnabled = user.IsEnabled();
    simple->TItemDBBase::SetName(user.Name());
    simple->SetIsModified(user.IsModified());
    return simple;
}
