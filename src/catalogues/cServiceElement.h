#pragma once
#include "cItemElement.h"
#include "helpers/uResultRec.h"

#include <functional>

class TConnectionFb;
class TFbTransaction;

// Element lists.
class TServiceElement {
public:
    explicit TServiceElement(TConnectionFb* connection) : m_connection(connection) {}
    // The elements of a type (0: all types), optionally only the active ones.
    void LoadElements(int idElementType, TItemList<TElement>& target, bool onlyActive) const;

private:
    TConnectionFb* m_connection;
};

// One element with its values, files and pictures.
class TServiceCustomElement {
public:
    // Opens a file with the system's "open" verb; returns whether it was handed over.
    using TOpener = std::function<bool(const QString& path)>;

    explicit TServiceCustomElement(TConnectionFb* connection);

    bool LoadElement(TCustomElement& element, TResultRec& result) const;
    // Writes the element, then (unless it was deleted or deactivated) its changed values, files
    // and pictures, in one transaction. A new file is read from its path; one that can no longer
    // be read fails the save.
    bool SaveElement(TCustomElement& element, int idUser, TFbTransaction* transaction,
                     TResultRec& result) const;
    // Writes a stored file to targetPath; with useStoredName to the stored name in targetPath's
    // folder, reduced to a bare file name first. targetPath returns the file written.
    bool FetchFile(int idFile, QString& targetPath, TResultRec& result, bool isPicture,
                   bool useStoredName) const;
    // Writes a stored file under a new unique name into the private viewing folder and opens it.
    bool OpenStoredFile(int idFile, bool isPicture, TResultRec& result) const;
    // A stored name as a plain file name: no folders, no drive, no "." or "..".
    static QString BareFileName(const QString& storedName);

    void SetOpener(TOpener opener) { m_opener = std::move(opener); }
    const TOpener& Opener() const { return m_opener; }

private:
    bool ReadStoredFile(int idFile, bool isPicture, QString& name, QByteArray& content) const;

    TConnectionFb* m_connection;
    TOpener m_opener;
};
