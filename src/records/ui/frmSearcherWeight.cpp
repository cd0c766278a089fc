/*
 * Builds the window that picks a stored weighing. The search service fills m_rows with the
 * weighings for the input, and they are shown through a TSearcherRowsModel whose columns follow
 * the TColumn order. Choose copies the chosen weighing's id and vehicle name into the caller's
 * result. The kind column gets its text from the given TKindName, which may be the
 * ProgramKindNames lookup.
 */
#include "frmSearcherWeight.h"

#include "catalogues/cManagerWeightingTypes.h"
#include "records/cServiceSearcher.h"
#include "uFilterGrid.h"

#include <QHeaderView>

TFormSearcherWeight::TFormSearcherWeight(TItemIdAndName& result, const TSearcherInput& input,
                                         const TServiceSearcher& service, TKindName kindName, QWidget* parent)
    : TFormSearcherBase(parent), m_result(result)
{
    setObjectName(QStringLiteral("TFormSearcherWeight"));
    m_nameColumn = ColumnVehicle;
    service.OpenWeighingIdents(input, m_rows);
    QList<TItemListModel<TItemSearcherWeight>::TColumn> columns{
        {QStringLiteral("ID"), [](const TItemSearcherWeight& i) { return QVariant(i.Id()); }, {}},
        {QString(), [](const TItemSearcherWeight& i) { return QVariant(i.Name()); }, {}},
        {QString(), [](const TItemSearcherWeight& i) { return QVariant(i.CreationDate()); }, {}},
        {QString(), [](const TItemSearcherWeight& i) { return QVariant(i.WeightingType()); }, {}},
        {QString(),
         [kindName](const TItemSearcherWeight& i) {
             // Without a kindName function, the kind is shown as its number.
             return QVariant(kindName ? kindName(i.WeightingKind()) : QString::number(i.WeightingKind()));
         },
         {}}};
    m_model = std::make_unique<TSearcherRowsModel<TItemSearcherWeight>>(m_rows, columns);
    gridSearcher->SetSourceModel(m_model.get());
    // The vehicle and type filters match anywhere in their text. The date and kind filters have
    // cells but are not in the second list.
    gridSearcher->SetFilterColumns({ColumnVehicle, ColumnDate, ColumnType, ColumnKind},
                                   {ColumnVehicle, ColumnType});
    QTableView* view = gridSearcher->View();
    view->setColumnHidden(ColumnId, true);
    view->horizontalHeader()->setSectionResizeMode(ColumnVehicle, QHeaderView::Stretch);
    view->setColumnWidth(ColumnDate, 150);
    view->setColumnWidth(ColumnType, 140);
    view->setColumnWidth(ColumnKind, 100);
    Retranslate();
    ApplyComponentSize(input.ComponentSize, QSize(620, 360));
}

TFormSearcherWeight::~TFormSearcherWeight() = default;

// The lambda reads the manager's kind names on every call, so it follows later changes to that
// list. A kind with no entry shows as its number; for example, kind 5 gives "5".
TFormSearcherWeight::TKindName TFormSearcherWeight::ProgramKindNames()
{
    return [](int kind) {
        for (const auto& name : TManagerWeightingTypes::Instance().WeightingKindNames())
            if (name->Id() == kind)
                return name->Name();
        return QString::number(kind);
    };
}

void TFormSearcherWeight::Retranslate()
{
    TFormSearcherBase::Retranslate();
    // The ID title is fixed text; the other titles follow the current language.
    m_model->SetTitles({QStringLiteral("ID"), tr("Vehicle no."), tr("Weighing date"), tr("Weighing type"),
                        tr("Weighing kind")});
}

// m_result is written only for a row with a positive id. Otherwise false keeps the window open and
// the result unchanged.
bool TFormSearcherWeight::Choose(int sourceRow)
{
    const TItemSearcherWeight* row = m_model->Item(sourceRow);
    if (!row || row->Id() <= 0)
        return false;
    m_result.Id = row->Id();
    m_result.Name = row->Name();
    return true;
}
