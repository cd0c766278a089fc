#pragma once
#include "cItemScale.h"
#include "helpers/uResultRec.h"

#include <QLoggingCategory>
#include <QString>

#include <functional>
#include <vector>

class TConnectionFb;
class TFbTransaction;
class TIniXml;

Q_DECLARE_LOGGING_CATEGORY(lcScales)

// Reads and writes scales: the rows through SCALE_SELECT_LIST / SCALE_INSERT_UPDATE, the
// settings groups through the station's settings file.
class TServiceScale {
public:
    TServiceScale(std::function<TConnectionFb*()> connection, std::function<int()> currentUserId);

    void SetFileName(const QString& fileName) { m_fileName = fileName; }
    QString FileName() const { return m_fileName; }
    // Where chosen logos are copied to (the program's logos folder).
    void SetLogoFolder(const QString& folder) { m_logoFolder = folder; }
    QString LogoFolder() const { return m_logoFolder; }

    // Only on an open connection; otherwise the list is left alone. Errors are logged and the
    // rows read so far stay.
    void LoadScaleRows(TItemList<TScale>& list);
    // Only when the settings file exists. Missing keys give neutral values.
    void LoadScaleSettings(TItemList<TScale>& list);

    // Writes the row when IsDbModified is set, in the given transaction (not committed here) or
    // in one of its own. A refusal or an error rolls back the transaction in use.
    void SaveScaleRow(TScale& scale, TFbTransaction* transaction, TResultRec& result);
    // Writes the scale's settings group (copying a newly chosen logo first).
    void SaveScaleSettings(TScale& scale, TIniXml& document, TResultRec& result);
    // All changed rows in one transaction; the settings groups only once it has committed. A
    // failure leaves every scale as it was before, so a retry writes everything again.
    void SaveScaleList(TItemList<TScale>& list, TResultRec& result);

    // The two halves of a save for a caller that writes more in the same transaction and the
    // same settings file. The changed rows within the caller's transaction (not committed): a
    // failure has rolled it back and left the list as it was. Rows deleted outright go to removed.
    bool SaveScaleRows(TItemList<TScale>& list, TFbTransaction& transaction, std::vector<const TScale*>& removed,
                       TResultRec& result);
    // The settings groups of the changed scales (not in removed) into the document, which the
    // caller saves; the scales written are listed so that a failed save can mark them again.
    bool WriteScaleSettings(TItemList<TScale>& list, const std::vector<const TScale*>& removed, TIniXml& document,
                            std::vector<TScale*>& written, TResultRec& result);
    // Puts every scale back as it was before a save (ids, settings, flags).
    static void Restore(TItemList<TScale>& list, const TItemList<TScale>& before);

private:
    bool SaveSettingsAfterCommit(TItemList<TScale>& list, const std::vector<const TScale*>& removed,
                                 TResultRec& result);

    std::function<TConnectionFb*()> m_connection;
    std::function<int()> m_currentUserId;
    QString m_fileName;
    QString m_logoFolder;
};
