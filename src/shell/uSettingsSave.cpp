/*
 * Stores the settings window's edits in two phases: the scale and licensee rows inside one
 * database transaction, then one settings file write. Before the transaction it snapshots the
 * working lists, and a rollback restores them from those snapshots. The file phase starts only
 * after a commit, or directly when there is no open connection. Every refusal goes through Failed,
 * which picks the message for the step that failed. Scales written to the file get their modified
 * mark back if the file cannot be saved.
 */
#include "uSettingsSave.h"

#include "cManagerLicence.h"
#include "cameras/cManagerCamera.h"
#include "data/uConnectionFb.h"
#include "data/uFbTransaction.h"
#include "data/uServiceBase.h"
#include "helpers/cManagerSettings.h"
#include "helpers/uExceptionLog.h"
#include "helpers/uIniXml.h"
#include "scalelink/cManagerScales.h"
#include "uMessageText.h"

#include <QLoggingCategory>

#include <vector>

Q_LOGGING_CATEGORY(lcSettingsSave, "ortavel.settings.save")

namespace {

// Builds a failed outcome for the given step. Scales and Licences get a "nothing was saved" text,
// and every other step (SettingsFile, or None) gets the text saying the database part was stored.
// The reason fills the text's %s, and the message is also logged as a warning.
TSettingsSave::TOutcome Failed(TSettingsSave::TStep step, const QString& reason, int scaleIndex = -1)
{
    TSettingsSave::TOutcome outcome;
    outcome.FailedStep = step;
    outcome.ScaleIndex = scaleIndex;
    QString text;
    switch (step) {
    case TSettingsSave::TStep::Scales:
        //% "Nothing was saved: the scales could not be saved. %s"
        text = qtTrId("strtxtFormSettings018");
        break;
    case TSettingsSave::TStep::Licences:
        //% "Nothing was saved: the licence records could not be saved. %s"
        text = qtTrId("strtxtFormSettings019");
        break;
    default:
        //% "The scales and licence records were saved in the database, but the settings file was not written: %s"
        text = qtTrId("strtxtFormSettings020");
        break;
    }
    outcome.Result.ErrorMessage = FormatMessage(text, {reason});
    qCWarning(lcSettingsSave).noquote() << outcome.Result.ErrorMessage;
    return outcome;
}

} // namespace

TSettingsSave::TOutcome TSettingsSave::Save(const TParts& parts)
{
    TManagerScales& scales = *parts.Scales;
    TManagerSettings& settings = *parts.Settings;
    TItemList<TScale>& scaleList = scales.ScalesWorkingList();
    // Filled by the row save and then handed to the file step, so both steps work on the same set
    // of removed scales.
    std::vector<const TScale*> removed;
    QString note;

    // 1. The rows: scales, then licensee records, in one transaction.
    const bool connected = TServiceBase::IsConnected(parts.Connection);
    if (connected) {
        TResultRec check;
        scales.ValidateScales(check);
        // A refused scale stops everything before any transaction starts; its Status becomes the
        // outcome's ScaleIndex.
        if (!check.Success)
            return Failed(TStep::Scales, check.ErrorMessage, check.Status);
        // The snapshots are declared outside the try block, so they outlive the transaction whose
        // rollback callback reads them by reference.
        const TItemList<TScale> scalesBefore = CloneList(scaleList);
        TItemList<TLicence> licencesBefore;
        if (parts.Licences)
            licencesBefore = parts.Licences->CloneWorkingList();
        // Tracks the step in progress, so an exception from a save or from Commit is reported
        // under Scales or Licences.
        TStep step = TStep::Scales;
        try {
            TFbTransaction transaction(*parts.Connection);
            // A later step's failure or a failed commit puts every item back as it was.
            transaction.OnRollback([&] {
                TServiceScale::Restore(scaleList, scalesBefore);
                if (parts.Licences)
                    parts.Licences->RestoreWorkingList(CloneList(licencesBefore));
            });
            TResultRec rows;
            if (!scales.Service().SaveScaleRows(scaleList, transaction, removed, rows))
                return Failed(TStep::Scales, rows.ErrorMessage, rows.Status);
            note = rows.Message;
            if (parts.Licences) {
                step = TStep::Licences;
                const TResultRec licences = parts.Licences->SaveLicences(transaction);
                if (!licences.Success) {
                    // An explicit rollback, so the callback restores both lists before the failure
                    // returns.
                    transaction.Rollback();
                    return Failed(TStep::Licences, licences.ErrorMessage);
                }
            }
            transaction.Commit();
        } catch (const std::exception& error) {
            const QString reason = QString::fromUtf8(error.what());
            LogException(reason, QStringLiteral("EDatabaseError"), QStringLiteral("TFormSettings"));
            return Failed(step, reason);
        }
        // The reload marks and the active licensee id are set only after a successful commit. The
        // id goes into the edited settings, so the file step writes it.
        scales.ReloadScaleList = true;
        if (parts.Licences) {
            parts.Licences->ReloadLicenceList = true;
            settings.EditSettings().SetIdLicence(parts.Licences->ActiveIdInWorkingList());
        }
    }

    // 2. The settings file, written once.
    if (!settings.CanWrite())
        return Failed(TStep::SettingsFile, settings.LastError());
    TIniXml ini(settings.FileName());
    if (!ini.IsLoaded())
        return Failed(TStep::SettingsFile, ini.ErrorString());
    // The scales whose groups WriteScaleSettings put into the document. On failure they are marked
    // modified again, so the next Ok rewrites them.
    std::vector<TScale*> written;
    TResultRec groups;
    // A failure leaves the file as it was: the document's changes are dropped, not saved.
    const auto fileFailed = [&](const QString& reason) {
        ini.DiscardChanges();
        for (TScale* scale : written)
            scale->SetIsSettingsModified(true);
        return Failed(TStep::SettingsFile, reason);
    };
    // Without a connection the scales' groups are not written; only the cameras and the general
    // settings are.
    if (connected && !scales.Service().WriteScaleSettings(scaleList, removed, ini, written, groups))
        return fileFailed(groups.ErrorMessage);
    if (parts.Cameras && !TServiceCamera::WriteCameraGroups(ini, parts.Cameras->EditCamerasList()))
        return fileFailed(ini.ErrorString());
    settings.WriteEdit(ini);
    if (!ini.Save())
        return fileFailed(ini.ErrorString());
    // Edits count as written and camera marks are cleared only after Save has put the file on
    // disk.
    settings.EditWritten();
    if (parts.Cameras) {
        for (auto& camera : parts.Cameras->EditCamerasList())
            camera->SetIsModified(false);
        parts.Cameras->ReloadCameras = true;
    }
    TOutcome outcome;
    outcome.Result.Success = true;
    // On success the row save's note is passed on for the window to show.
    outcome.Result.Message = note;
    return outcome;
}
