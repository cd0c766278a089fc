#pragma once
#include "cItemSettings.h"
#include "uItemIdAndName.h"
#include "uSettingsKeys.h"

#include <QList>
#include <QLoggingCategory>
#include <QString>

#include <memory>

class TIniXml;

Q_DECLARE_LOGGING_CATEGORY(lcSettings)

// Owner of the station's settings: the current values read by the whole program and the edit
// copy bound by the settings window. Each load and save is one read-change-write of the file;
// a file that failed to load is never written.
class TManagerSettings {
public:
    static TManagerSettings& Instance();

    TManagerSettings();

    void SetFileName(const QString& fileName);
    QString FileName() const { return m_fileName; }

    // Reads the general groups into Settings. False with LastError when the file is missing or
    // cannot be read; values read before a failure stay.
    bool LoadSettings();
    void BeginEdit() { m_edit.CopyFrom(m_settings); }
    // Writes the modified groups of EditSettings, clears their flags and commits the edit.
    // True when there was nothing to write.
    bool SaveSettings();
    void CommitEdit() { m_settings.CopyFrom(m_edit); }
    // The halves of SaveSettings for a caller that writes more into the same file: whether the
    // file may be written (LastError if not), the modified groups of the edit copy into the
    // document, and, once the document is saved, the flags cleared and the edit committed.
    bool CanWrite();
    void WriteEdit(TIniXml& ini) const;
    void EditWritten();
    bool SaveColorSchema();
    bool SaveLastLogin();
    QString GetExportSeparator() const;
    QString LastError() const { return m_lastError; }

    TItemSettings& Settings() { return m_settings; }
    TItemSettings& EditSettings() { return m_edit; }

    // Choice lists of the settings windows; the Id is the stored value. RebuildLists renews the
    // translated names after a change of language.
    const QList<TItemIdAndName>& ComponentSizes() const { return m_componentSizes; }
    const QList<TItemIdAndName>& ExportSeparators() const { return m_exportSeparators; }
    const QList<TItemIdAndName>& ReceiptWidths() const { return m_receiptWidths; }
    const QList<TItemIdAndName>& PreviewSizes() const { return m_previewSizes; }
    const QList<TItemIdAndName>& WeighingKinds() const { return m_weighingKinds; }
    void RebuildLists();

    // The language an installation chose: the first line of the language file, "PL" 1, "EN" 2,
    // "DE" 3; anything else (or no file) 2.
    static int InstallationLanguage(const QString& languageFile);

private:
    bool Fail(const QString& message);
    // Writes one small group of the current settings (colour scheme, last login) on its own.
    bool SaveOwnGroup(const QList<SettingsKeys::TKey>& keys, bool modified, const QString& what);

    QString m_fileName;
    TItemSettings m_settings;
    TItemSettings m_edit;
    QString m_lastError;
    bool m_loadFailed = false;
    QList<TItemIdAndName> m_componentSizes;
    QList<TItemIdAndName> m_exportSeparators;
    QList<TItemIdAndName> m_receiptWidths;
    QList<TItemIdAndName> m_previewSizes;
    QList<TItemIdAndName> m_weighingKinds;
};
