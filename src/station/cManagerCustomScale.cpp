#include "cManagerCustomScale.h"

#include "data/uConnectionFb.h"
#include "shell/uMessageText.h"

#include <QCoreApplication>

namespace {
std::unique_ptr<TManagerCustomScale>& Holder()
{
    static std::unique_ptr<TManagerCustomScale> instance;
    return instance;
}

std::function<int()>& UserProvider()
{
    static std::function<int()> provider;
    return provider;
}
} // namespace

TManagerCustomScale& TManagerCustomScale::Instance()
{
    auto& instance = Holder();
    if (!instance) {
        TEnvironment environment;
        environment.Service.Connection = [] { return TConnectionFb::Instance(); };
        environment.Service.CurrentUserId = [] { return UserProvider() ? UserProvider()() : 0; };
        instance = std::make_unique<TManagerCustomScale>(std::move(environment));
    }
    return *instance;
}

void TManagerCustomScale::FreeInstance()
{
    Holder().reset();
}

void TManagerCustomScale::SetCurrentUserProvider(std::function<int()> provider)
{
    UserProvider() = std::move(provider);
}

TManagerCustomScale::TManagerCustomScale(TEnvironment environment)
    : m_service(std::move(environment.Service)), m_receipt(environment.Receipt)
{
}

TResultRec TManagerCustomScale::CommitWeighing(TCustomScale& scale)
{
    TResultRec result;
    SaveWeighting(scale, result);
    return result;
}

void TManagerCustomScale::SaveWeighting(TCustomScale& scale, TResultRec& result)
{
    result.Reset();
    TCustomWeighting& weighting = scale.WeightingItem();
    const bool wasCompleted = weighting.IsCompleted();
    weighting.SetWeightingIdent(scale.CarNbr());
    if (!wasCompleted) {
        ValidateWeighting(scale, result);
        if (!result.Success)
            return;
    }
    // Decided before the save: a stored first pass is no longer "awaiting" in the same way once
    // its id comes back, and only a single weighing or a second pass ends with a receipt.
    const bool completes = weighting.IsSingleKind() || weighting.IsAwaitingSecond();
    result = m_service.SaveWeighting(scale, nullptr);
    if (result.Success && m_stored)
        m_stored(result.Status);
    // The receipt follows the stored weighing and cannot undo it: its failure only adds a message.
    if (!wasCompleted && result.Success && completes && scale.ReceiptAutoPrint() && m_receipt &&
        result.Status > 0) {
        const TResultRec printed = m_receipt->PrintReceipt(result.Status, true);
        if (!printed.Success)
            //% "Weighing stored, but its receipt was not printed: %s"
            result.Message = FormatMessage(qtTrId("strtxtManagerReportsReceipt004"), {printed.ErrorMessage});
    }
}

void TManagerCustomScale::ValidateWeighting(const TCustomScale& scale, TResultRec& result)
{
    result.Reset();
    if (!scale.IsTestScale()) {
        if (scale.IdMeasurer() < 1) {
            //% "Weighing failed - connection with weight meter configured incorrectly."
            result.ErrorMessage = qtTrId("strtxtManagerCustomScale001");
            return;
        }
        if (scale.IdMeasurerConnection() < 1) {
            //% "Weighing failed - weight meter connection type not set up in scale configuration"
            result.ErrorMessage = qtTrId("strtxtManagerCustomScale002");
            return;
        }
    }
    const TCustomWeighting& weighting = scale.WeightingItem();
    if (weighting.WeightingKind() == wkDouble && weighting.WeightingIdent().trimmed().isEmpty()) {
        //% "Weighing failed - no vehicle number!"
        result.ErrorMessage = qtTrId("strtxtManagerCustomScale004");
        return;
    }
    if (scale.IdUnit() <= 0) {
        //% "Weighing failed - unit not set up in scale configuration"
        result.ErrorMessage = qtTrId("strtxtManagerCustomScale003");
        return;
    }
    result.Success = true;
}
