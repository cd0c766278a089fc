// The report creator's side of the reports manager: the field list of a weighing type, the
// chosen fields, and templates kept in the object store.
#include "cManagerReports.h"

#include "data/cServiceSerializeDb.h"
#include "shell/uMessageText.h"

#include <QScopeGuard>
#include <QSet>

#include <algorithm>

namespace {

// Builds a serialize service over the environment's connection, or over nullptr when no Connection
// callback is set; a new one is made for each call.
TServiceSerializeDB Store(const TManagerReports::TEnvironment& env)
{
    return TServiceSerializeDB(env.Connection ? env.Connection() : nullptr);
}

// Properties a template does not keep: the dates its date type does not use, and a field's name
// and id (the id is the field's key).
QStringList Excluded(int dateType)
{
    // Name and IdField are always left out. The dates depend on the date type: current day or
    // month drops all three dates, a chosen date drops the range, and any other type keeps the
    // range and drops CustomDate. For example, dtChosenDate gives Name, IdField, DateStart and
    // DateStop.
    QStringList excluded{QStringLiteral("Name"), QStringLiteral("IdField")};
    if (dateType == TInputForReport::dtCurrentDay || dateType == TInputForReport::dtCurrentMonth)
        excluded << QStringLiteral("CustomDate") << QStringLiteral("DateStart") << QStringLiteral("DateStop");
    else if (dateType == TInputForReport::dtChosenDate)
        excluded << QStringLiteral("DateStart") << QStringLiteral("DateStop");
    else
        excluded << QStringLiteral("CustomDate");
    return excluded;
}

// Items holds raw pointers into fields, so the list must outlive the result and stay unchanged
// while it is in use. Keys run parallel to Items, and each key is the field's IdField as text.
TSerializeSubObjects SubObjects(TItemList<TReportField>& fields)
{
    TSerializeSubObjects sub;
    sub.ListTypeName = QStringLiteral("TListReportFields");
    for (auto& field : fields) {
        sub.Items.push_back(field.get());
        sub.Keys << QString::number(field->IdField());
    }
    return sub;
}

} // namespace

// Replaces m_fields with the built-in fields and then appends one field per attribute of the
// selected weighing type, skipping file and picture attributes. Attributes are added only when
// TypeAttributes is set and the type id is positive.
void TManagerReports::LoadReportFields()
{
    m_fields = TReportField::BuiltInFields();
    if (m_env.TypeAttributes && m_selection.IdWeightingType() > 0) {
        for (const auto& attribute : m_env.TypeAttributes(m_selection.IdWeightingType())) {
            if (attribute->IdDictDataType() == dtFile || attribute->IdDictDataType() == dtPicture)
                continue;
            auto field = std::make_unique<TReportField>();
            field->CopyFrom(*attribute);
            // Set after CopyFrom so the copy cannot replace it; the field's key becomes the
            // attribute type id.
            field->SetIdField(attribute->IdAttributeType());
            // A freshly loaded list then reports no change through FieldsChanged.
            field->SetIsModified(false);
            m_fields.push_back(std::move(field));
        }
    }
}

// An empty list counts as unchanged.
bool TManagerReports::FieldsChanged() const
{
    return std::any_of(m_fields.begin(), m_fields.end(), [](const auto& f) { return f->IsModified(); });
}

void TManagerReports::ClearFieldsModified()
{
    for (auto& field : m_fields)
        field->SetIsModified(false);
}

QList<TItemIdAndName> TManagerReports::GetSortFields() const
{
    QList<TItemIdAndName> result;
    for (const auto& field : m_fields)
        if (field->Checked())
            result.append({field->IdField(), field->Name()});
    return result;
}

// Counts the checked fields. Any count from MinFields to MaxFields inclusive succeeds; above the
// limit, the message carries both the count and the limit.
TResultRec TManagerReports::CheckChosenFields() const
{
    TResultRec result;
    const int chosen = int(std::count_if(m_fields.begin(), m_fields.end(), [](const auto& f) { return f->Checked(); }));
    if (chosen < MinFields)
        //% "Indicate at least %d field to report!"
        result.ErrorMessage = FormatMessage(qtTrId("strtxtFormReportCreator001"), {MinFields});
    else if (chosen > MaxFields)
        //% "%d fields are selected. Cannot select more than %d!"
        result.ErrorMessage = FormatMessage(qtTrId("strtxtFormReportCreator002"), {chosen, MaxFields});
    else
        result.Success = true;
    return result;
}

// Replaces the selection's columns with copies of the checked fields, in m_fields order, so the
// selection does not share the manager's field objects.
void TManagerReports::TakeChosenFields()
{
    auto& columns = m_selection.ListReportFields();
    columns.clear();
    for (const auto& field : m_fields) {
        if (!field->Checked())
            continue;
        auto copy = std::make_unique<TReportField>();
        copy->CopyFrom(*field);
        columns.push_back(std::move(copy));
    }
}

// Takes the current choice first so the run uses it. Report mode true is for display;
// ExportToExcel sets it false.
TResultRec TManagerReports::RunReport()
{
    TakeChosenFields();
    m_selection.SetReportMode(true);
    return RunReport(m_selection);
}

TResultRec TManagerReports::ExportToExcel()
{
    TakeChosenFields();
    m_selection.SetReportMode(false);
    return ExportToExcel(m_selection);
}

// Empties the field list as well, so LoadReportFields must run again before fields can be chosen.
void TManagerReports::ClearSelection()
{
    m_selection.Reset(Today());
    m_fields.clear();
}

// The name is trimmed and the author is CurrentUser, or 0 without that callback. A successful save
// marks the template list for reload on the next GetTemplates.
TResultRec TManagerReports::SaveTemplate(const QString& name, bool showInMenu, bool datesChangeable)
{
    TResultRec result;
    // Fields are keyed by their id: a list with an id twice cannot be read back.
    QSet<int> ids;
    for (const auto& field : m_fields)
        ids.insert(field->IdField());
    TSerializeSubObjects sub = SubObjects(m_fields);
    // Fields with ids 5, 7, 5 give a set of 2 against 3 fields, so only the selection is saved,
    // without its field list.
    const bool distinct = ids.size() == qsizetype(m_fields.size());
    Store(m_env).SaveObject(name.trimmed(), showInMenu, result, Excluded(m_selection.DateType()),
                            distinct ? &sub : nullptr, &m_selection, TemplateItemType(), datesChangeable,
                            m_env.CurrentUser ? m_env.CurrentUser() : 0);
    if (result.Success)
        m_reloadTemplates = true;
    return result;
}

// Reads only the selection; the field states are read by LoadTemplateFields.
void TManagerReports::LoadTemplateSelection(int idTemplate)
{
    Store(m_env).LoadObject(TemplateItemType(), idTemplate, nullptr, &m_selection);
}

// Stored states are matched to fields by their id keys, so m_fields must already hold the type's
// fields (LoadReportFields) for the keys to match.
void TManagerReports::LoadTemplateFields(int idTemplate)
{
    // Every field starts unchosen; the template's own fields take their stored choices.
    for (auto& field : m_fields) {
        field->SetChecked(false);
        field->SetIdValue(0);
        field->SetValueStr({});
    }
    TSerializeSubObjects sub = SubObjects(m_fields);
    Store(m_env).LoadObject(TemplateItemType(), idTemplate, &sub, nullptr);
}

// Reloads only when flagged. The returned reference stays valid, but a reload clears its contents,
// so pointers to its items become invalid.
TItemList<TItemSerializeDb>& TManagerReports::GetTemplates()
{
    if (m_reloadTemplates) {
        m_templates.clear();
        Store(m_env).LoadItems(TemplateItemType(), 0, m_templates);
        m_reloadTemplates = false;
    }
    return m_templates;
}

// The index refers to the cached list. Deletion is only marked in memory, and SaveTemplates writes
// it. Without a MayChange callback, any user may delete.
TResultRec TManagerReports::DeleteTemplate(int index)
{
    TResultRec result;
    auto& templates = GetTemplates();
    if (index < 0 || index >= int(templates.size())) {
        //% "Select element which you want to delete"
        result.ErrorMessage = qtTrId("strtxtDeleteMessage001");
        return result;
    }
    TItemSerializeDb& item = *templates[std::size_t(index)];
    if (m_env.MayChange && !m_env.MayChange(item.IdAuthor())) {
        //% "You have no access to delete selected element."
        result.ErrorMessage = qtTrId("strtxtManagerAccessGroup004");
        return result;
    }
    item.SetIsDeleted(true);
    item.SetIsModified(true);
    result.Success = true;
    return result;
}

// A modified, undeleted template with a blank name stops the save before anything is written. For
// the third template, the message says 3 and Status is 2. Deleted templates may have blank names.
TResultRec TManagerReports::SaveTemplates()
{
    TResultRec result;
    auto& templates = GetTemplates();
    for (std::size_t i = 0; i < templates.size(); ++i) {
        const TItemSerializeDb& item = *templates[i];
        if (item.IsModified() && !item.IsDeleted() && item.Name().trimmed().isEmpty()) {
            //% "Template %d has no name: give it one."
            result.ErrorMessage = FormatMessage(qtTrId("strtxtManagerReportsTemplate003"), {int(i) + 1});
            result.Status = int(i);
            return result;
        }
    }
    Store(m_env).SaveItems(templates, result, m_env.CurrentUser ? m_env.CurrentUser() : 0);
    if (result.Success)
        m_reloadTemplates = true;
    return result;
}

// The guard clears the selection and fields on every exit, including after a run. The order
// matters: the selection is loaded first to get its date type and weighing type, which
// LoadReportFields needs before LoadTemplateFields can match keys.
TResultRec TManagerReports::RunTemplate(int idTemplate, const std::function<bool(TInputForReport&)>& askDates,
                                        bool toExcel)
{
    TResultRec result;
    const auto reset = qScopeGuard([this] { ClearSelection(); });
    ClearSelection();
    LoadTemplateSelection(idTemplate);
    bool changeable = false;
    // If ids repeat, the last match wins. An id that is not found leaves the template
    // unchangeable, so no dates are asked for.
    for (const auto& item : GetTemplates())
        if (item->Id() == idTemplate)
            changeable = item->IsChangeable();
    const int dateType = m_selection.DateType();
    if (changeable && (dateType == TInputForReport::dtChosenDate || dateType == TInputForReport::dtDateRange) &&
        askDates && !askDates(m_selection))
        return result; // cancelled: nothing to say
    LoadReportFields();
    LoadTemplateFields(idTemplate);
    return toExcel ? ExportToExcel() : RunReport();
}
