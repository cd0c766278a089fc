/*
 * Reads scales from the database and the station settings file, and writes them back as one unit:
 * the changed rows in one transaction, then the settings groups only after the commit. Every
 * rollback path restores the list from a snapshot taken before the save. Each row write also
 * registers a rollback hook that copies its scale back, so a failed save leaves ids and flags as
 * they were and a retry writes everything again. Settings writes record which scales were written,
 * so that a failed file save can mark them changed again.
 */
#include "cServiceScale.h"

#include "data/uConnectionFb.h"
#include "data/uDbRow.h"
#include "data/uFbClient.h"
#include "data/uFbTransaction.h"
#include "data/uServiceBase.h"
#include "data/uWriteProcedure.h"
#include "helpers/uExceptionLog.h"
#include "helpers/uHelpFunctions.h"
#include "helpers/uIniXml.h"
#include "helpers/uSettingsKeys.h"
#include "uScaleWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <memory>

Q_LOGGING_CATEGORY(lcScales, "ortavel.scales")

namespace {
const QString ServiceName = QStringLiteral("TServiceScale");

QString RefusalText()
{
    //% "Scale named %s already exists in database!"
    return qtTrId("strtxtServiceScale001");
}

} // namespace

// Copies by position, so it relies on list and before keeping the same order; only the common
// length is restored, and extra items on either side stay as they are.
void TServiceScale::Restore(TItemList<TScale>& list, const TItemList<TScale>& before)
{
    for (std::size_t i = 0; i < list.size() && i < before.size(); ++i)
        list[i]->CopyFrom(*before[i]);
}

TServiceScale::TServiceScale(std::function<TConnectionFb*()> connection, std::function<int()> currentUserId)
    : m_connection(std::move(connection)), m_currentUserId(std::move(currentUserId))
{
}

void TServiceScale::LoadScaleRows(TItemList<TScale>& list)
{
    // The connection comes through the callback at each call, so a connection opened after
    // construction is picked up.
    TConnectionFb* connection = m_connection();
    if (!TServiceBase::IsConnected(connection))
        return;
    // Cleared only once connected, so an offline call keeps the scales already loaded.
    list.clear();
    TServiceBase::ReadList(
        connection, "SCALE_SELECT_LIST", {},
        [&list](const IDbRow& row) {
            auto scale = std::make_unique<TScale>();
            scale->LoadFromQuery(row, true);
            scale->SetIsModified(false);
            list.push_back(std::move(scale));
        },
        ServiceName);
}

void TServiceScale::LoadScaleSettings(TItemList<TScale>& list)
{
    // Without the file, the scales keep the values LoadScaleRows gave them.
    if (m_fileName.isEmpty() || !QFileInfo::exists(m_fileName))
        return;
    TIniXml ini(m_fileName);
    for (auto& scale : list) {
        SettingsKeys::ReadGroup(ini, SettingsKeys::ScalePrefix(scale->Id()), SettingsKeys::Scale(), *scale);
        // A component size id of 0 is raised to 1.
        if (scale->IdComponentSize() == 0)
            scale->SetIdComponentSize(1);
        // Cleared after reading, so a freshly loaded scale counts as matching the file.
        scale->SetIsSettingsModified(false);
    }
}

void TServiceScale::SaveScaleRow(TScale& scale, TFbTransaction* transaction, TResultRec& result)
{
    result.Reset();
    if (!TServiceBase::IsConnected(m_connection())) {
        result.ErrorMessage = TServiceBase::NotConnectedText();
        return;
    }
    // An unchanged row is a success that never touches the database.
    if (!scale.IsDbModified()) {
        result.Success = true;
        return;
    }
    TServiceBase::RunWrite(m_connection(), transaction, result, ServiceName, [&](TFbTransaction& tr) {
        // A rollback later in the same save puts the scale back as it was, flags included.
        std::shared_ptr<TScale> before = CloneItem(scale);
        // The snapshot is captured by value and lives as long as the hook; the scale is captured
        // by reference, so it must outlive the transaction.
        tr.OnRollback([&scale, before] { scale.CopyFrom(*before); });

        TWriteProcedures procedures(tr);
        // The user id is read at write time, so the row records whoever is logged in when saving.
        auto inputs = ItemInputs<TScaleWrite>(scale, m_currentUserId());
        inputs.Description = scale.Description().trimmed();
        inputs.AxisToWheel = scale.WeighAxisWheelCanal();
        TServiceBase::ApplyWrite(inputs.Execute(procedures), tr, scale, result, RefusalText());
        // If the transaction later rolls back, the hook restores this flag as well, so the row is
        // written again on a retry.
        scale.SetIsDbModified(false);
        // A scale still in use is deactivated: IS_ACTIVE false goes to its settings in this save.
        if (result.Status == 4)
            scale.SetIsActive(false);
    });
}

void TServiceScale::SaveScaleSettings(TScale& scale, TIniXml& document, TResultRec& result)
{
    result.Reset();
    try {
        const QFileInfo newLogo(scale.LogoNewPath());
        if (!scale.LogoNewPath().isEmpty() && newLogo.isFile()) {
            QDir().mkpath(m_logoFolder);
            // Example: scale 7 with a chosen pic.png is copied into the logo folder as logo_7.png;
            // a file with no suffix becomes logo_7.
            QString target = QDir(m_logoFolder).filePath(QStringLiteral("logo_%1").arg(scale.Id()));
            if (!newLogo.suffix().isEmpty())
                target += QLatin1Char('.') + newLogo.suffix();
            // Skipped when the chosen file already is the target, because removing the target
            // first would delete the source.
            if (QFileInfo(target).absoluteFilePath() != newLogo.absoluteFilePath()) {
                // QFile::copy will not overwrite an existing file, so the old logo is removed
                // first.
                QFile::remove(target);
                if (!QFile::copy(newLogo.absoluteFilePath(), target))
                    throw std::runtime_error(
                        QStringLiteral("Cannot copy the logo to %1").arg(target).toStdString());
            }
            // Set before WriteGroup so that the group records the copied path rather than the one
            // the user picked.
            scale.SetLogoPath(target);
        }
        if (!SettingsKeys::WriteGroup(document, SettingsKeys::ScalePrefix(scale.Id()), SettingsKeys::Scale(),
                                      scale))
            throw std::runtime_error(QStringLiteral("The settings file cannot be written: %1")
                                         .arg(document.ErrorString())
                                         .toStdString());
        // Only a fully written group clears the flag; an exception leaves it set, logs the error
        // and keeps result unsuccessful.
        scale.SetIsSettingsModified(false);
        result.Success = true;
    } catch (const std::exception& error) {
        result.ErrorMessage = QString::fromUtf8(error.what());
        LogException(result.ErrorMessage, QStringLiteral("Exception"), ServiceName);
    }
}

bool TServiceScale::SaveScaleRows(TItemList<TScale>& list, TFbTransaction& transaction,
                                  std::vector<const TScale*>& removed, TResultRec& result)
{
    result.Reset();
    // The snapshot Restore uses on failure, taken before any row write or flag change.
    const TItemList<TScale> before = CloneList(list);
    QString kept;
    try {
        for (auto& scale : list) {
            if (!scale->IsDbModified())
                continue;
            TResultRec row;
            SaveScaleRow(*scale, &transaction, row);
            if (!row.Success) {
                // The row's write has rolled the transaction back and logged why.
                transaction.Rollback();
                // Undoes what earlier rows in this loop changed, such as their cleared flags.
                Restore(list, before);
                result.Status = row.Status;
                result.ErrorMessage = row.ErrorMessage;
                return false;
            }
            // Only the last non-empty row message is kept and reported.
            if (!row.Message.isEmpty())
                kept = row.Message;
            // Status 3 puts the scale in removed, so WriteScaleSettings skips its settings group.
            if (row.Status == 3)
                removed.push_back(scale.get());
        }
    } catch (const std::exception& error) {
        transaction.Rollback();
        Restore(list, before);
        result.ErrorMessage = QString::fromUtf8(error.what());
        LogException(result.ErrorMessage, QStringLiteral("EDatabaseError"), ServiceName);
        return false;
    }
    result.Message = kept;
    result.Success = true;
    return true;
}

void TServiceScale::SaveScaleList(TItemList<TScale>& list, TResultRec& result)
{
    result.Reset();
    TConnectionFb* connection = m_connection();
    if (!TServiceBase::IsConnected(connection)) {
        result.ErrorMessage = TServiceBase::NotConnectedText();
        return;
    }
    // A second snapshot, for a commit that throws after SaveScaleRows has already succeeded and
    // changed the list.
    const TItemList<TScale> before = CloneList(list);
    std::vector<const TScale*> removed; // rows deleted outright: nothing left to configure
    QString kept;
    try {
        TFbTransaction transaction(*connection);
        // On failure, SaveScaleRows has already rolled back, restored the list and filled result,
        // so result is returned as it is.
        if (!SaveScaleRows(list, transaction, removed, result))
            return;
        kept = result.Message;
        transaction.Commit();
    } catch (const std::exception& error) {
        Restore(list, before);
        result.Success = false;
        result.ErrorMessage = QString::fromUtf8(error.what());
        LogException(result.ErrorMessage, QStringLiteral("EDatabaseError"), ServiceName);
        return;
    }
    // Reset so the settings step starts clean; the row message waits in kept and returns only if
    // the settings succeed.
    result.Reset();
    if (!SaveSettingsAfterCommit(list, removed, result))
        return;
    result.Message = kept;
    result.Success = true;
}

bool TServiceScale::WriteScaleSettings(TItemList<TScale>& list, const std::vector<const TScale*>& removed,
                                       TIniXml& document, std::vector<TScale*>& written, TResultRec& result)
{
    result.Reset();
    for (auto& scale : list) {
        // Unchanged scales, and scales whose rows were deleted outright, get no group.
        if (!scale->IsSettingsModified() ||
            std::find(removed.begin(), removed.end(), scale.get()) != removed.end())
            continue;
        TResultRec one;
        SaveScaleSettings(*scale, document, one);
        if (!one.Success) {
            result.ErrorMessage = one.ErrorMessage;
            // Scales written earlier in this call are marked changed again, because their groups
            // exist only in a document that will not be saved.
            for (TScale* done : written)
                done->SetIsSettingsModified(true);
            written.clear();
            return false;
        }
        written.push_back(scale.get());
    }
    result.Success = true;
    return true;
}

bool TServiceScale::SaveSettingsAfterCommit(TItemList<TScale>& list,
                                            const std::vector<const TScale*>& removed, TResultRec& result)
{
    // With no settings file, the committed rows alone count as a full success.
    if (m_fileName.isEmpty() || !QFileInfo::exists(m_fileName))
        return true; // no settings file: only the rows are written
    TIniXml ini(m_fileName);
    if (!ini.IsLoaded()) {
        result.ErrorMessage = ini.ErrorString();
    } else {
        std::vector<TScale*> written;
        if (WriteScaleSettings(list, removed, ini, written, result)) {
            // When nothing was written the file is not saved again, e.g. in a save where only row
            // fields changed.
            if (written.empty() || ini.Save())
                return true;
            result.ErrorMessage = ini.ErrorString();
            for (TScale* scale : written)
                scale->SetIsSettingsModified(true);
        }
        // Reached on a load, write or save failure.
        ini.DiscardChanges(); // never a half-written file
    }
    // The rows are committed; the settings still count as changed so a retry writes them.
    result.Success = false;
    qCWarning(lcScales) << "scale settings not written:" << result.ErrorMessage;
    return false;
}
