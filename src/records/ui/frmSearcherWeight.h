#pragma once
#include "frmSearcher.h"
#include "helpers/uItemIdAndName.h"

#include <functional>

// Picks a stored weighing of a scale by its vehicle identification (a first pass awaiting its
// second, or any weighing): Ok fills the result with the weighing's id and identification.
class TFormSearcherWeight : public TFormSearcherBase {
    Q_OBJECT
public:
    enum TColumn { ColumnId, ColumnVehicle, ColumnDate, ColumnType, ColumnKind };
    // The name of a weighing kind (0 axles, 1 single, 2 double).
    using TKindName = std::function<QString(int kind)>;
    // The names the weighing types manager gives the kinds.
    static TKindName ProgramKindNames();

    TFormSearcherWeight(TItemIdAndName& result, const TSearcherInput& input, const TServiceSearcher& service,
                        TKindName kindName, QWidget* parent = nullptr);
    ~TFormSearcherWeight() override;

protected:
    bool Choose(int sourceRow) override;
    void Retranslate() override;

private:
    TItemIdAndName& m_result;
    TItemList<TItemSearcherWeight> m_rows;
    std::unique_ptr<TSearcherRowsModel<TItemSearcherWeight>> m_model;
};
