#pragma once
#include "cServiceCustomScale.h"
#include "helpers/uResultRec.h"
#include "uWeighingPorts.h"

#include <memory>

// The station's way to store a weighing: the rules a weighing must meet, the service's one
// transaction, and the receipt that follows a completed weighing. The engine commits through
// it, the edit window saves through it; it is the only place that asks for an automatic receipt.
class TManagerCustomScale : public ICommitWeighing {
public:
    struct TEnvironment {
        TServiceCustomScale::TEnvironment Service;
        IWeighingReceipt* Receipt = nullptr; // none: receipts are not printed
    };

    // The program's manager: the shared connection and the logged-in user.
    static TManagerCustomScale& Instance();
    static void FreeInstance();
    static void SetCurrentUserProvider(std::function<int()> provider);

    explicit TManagerCustomScale(TEnvironment environment);

    TResultRec CommitWeighing(TCustomScale& scale) override;

    // Validates (unless the weighing was already completed) and stores the scale's current
    // weighing; on success Status holds its id, and Message says when its receipt failed.
    void SaveWeighting(TCustomScale& scale, TResultRec& result);
    // Stores the edit of a stored weighing (type, identification, attribute values); no link
    // rules, no receipt. On success Status holds its id.
    TResultRec SaveEditedWeighting(TCustomScale& scale) { return m_service.SaveEdit(scale); }
    // The first broken rule fails with its text in ErrorMessage.
    static void ValidateWeighting(const TCustomScale& scale, TResultRec& result);

    // The station's loads, done by the service.
    void FillAttributeValues(int idWeightingType, TItemList<TWeightingAttribTypeValue>& list) const
    {
        m_service.FillAttributeValues(idWeightingType, list);
    }
    TResultRec LoadScale(TCustomScale& scale) const { return m_service.LoadScale(scale); }
    TResultRec LoadWeighting(TCustomScale& scale, bool attributesOnly) const
    {
        return m_service.LoadWeighting(scale, attributesOnly);
    }
    bool LoadAxisDetails(int idAxis, bool doFilter, TItemList<TItemWeightAxisDetail>& details) const
    {
        return m_service.LoadAxisDetails(idAxis, doFilter, details);
    }
    bool LoadAxisPhotos(int idAxis, TItemList<TFilePicture>& pictures) const
    {
        return m_service.LoadAxisPhotos(idAxis, pictures);
    }

    void SetReceipt(IWeighingReceipt* receipt) { m_receipt = receipt; }
    // Told the id of every weighing a station stored (the weighings list reads again).
    void SetStoredListener(std::function<void(int idWeighting)> listener) { m_stored = std::move(listener); }
    TServiceCustomScale& Service() { return m_service; }

private:
    TServiceCustomScale m_service;
    IWeighingReceipt* m_receipt = nullptr;
    std::function<void(int)> m_stored;
};
