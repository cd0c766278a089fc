#include "frmSearcherWeight.h"

#include "data/cItemListModel.h"
#include "records/cServiceSearcher.h"
#include "uFilterGrid.h"

#include <QHeaderView>

namespace {
class TWeightRowsModel : public TItemListModel<TItemSearcherWeight> {
public:
    using TItemListModel::TItemListModel;
    QStringList Titles;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
            section < Titles.size())
            return Titles[section];
        return TItemListModel::headerData(section, orientation, role);
    }
};
} // namespace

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
             return QVariant(kindName ? kindName(i.WeightingKind()) : QString::number(i.WeightingKind()));
         },
         {}}};
    m_model = std::make_unique<TWeightRowsModel>(m_rows, columns);
    gridSearcher->SetSourceModel(m_model.get());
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

void TFormSearcherWeight::Retranslate()
{
    TFormSearcherBase::Retranslate();
    auto* model = static_cast<TWeightRowsModel*>(m_model.get());
    model->Titles = {QStringLiteral("ID"), tr("Vehicle nbr."), tr("Weighing date"), tr("Weighing type"),
                     tr("Weighing kind")};
    Q_EMIT model->headerDataChanged(Qt::Horizontal, 0, model->columnCount() - 1);
}

bool TFormSearcherWeight::Choose(int sourceRow)
{
    const TItemSearcherWeight* row = m_model->Item(sourceRow);
    if (!row || row->Id() <= 0)
        return false;
    m_result.Id = row->Id();
    m_result.Name = row->Name();
    return true;
}
