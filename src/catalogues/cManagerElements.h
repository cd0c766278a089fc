#pragma once
#include "cDataSourceCatalogues.h"
#include "cServiceElement.h"
#include "helpers/uItemIdAndName.h"

#include <QLoggingCategory>

#include <memory>

class IAccessRights;
class TConnectionFb;
class TManagerElemAttribTypes;

Q_DECLARE_LOGGING_CATEGORY(lcElements)

// The element lists: all elements for the element list window, and the elements of one type
// for the choosers.
class TManagerElements {
public:
    explicit TManagerElements(TConnectionFb& connection);
    TManagerElements(const TManagerElements&) = delete;
    TManagerElements& operator=(const TManagerElements&) = delete;
    static TManagerElements& Instance();
    static void FreeInstance();

    bool ReloadElements() const { return m_reload; }
    void SetReloadElements(bool value) { m_reload = value; }

    TDataSourceElements* GetElementsSource();
    // Read from the database on every call.
    void GetElementsOfType(int idElementType, TItemList<TElement>& target) const;
    // The elements of the type that are active, plus the current one.
    void GetElementChoices(int idElementType, int currentId, TItemList<TElement>& target) const;

private:
    TServiceElement m_service;
    TItemList<TElement> m_elements;
    std::unique_ptr<TDataSourceElements> m_source;
    bool m_reload = true;
};

// One element at a time, as the element window edits it: loading, validation, saving and
// deleting, and its files and pictures.
class TManagerCustomElement {
public:
    static constexpr qint64 MaxFileSize = 10 * 1048576;
    static constexpr qint64 MaxPictureSize = 5 * 1048576;
    // The longest name the database keeps for an element, a file or a picture.
    static constexpr int MaxNameLength = 100;

    TManagerCustomElement(TConnectionFb& connection, IAccessRights& access, TManagerElemAttribTypes& types);
    TManagerCustomElement(const TManagerCustomElement&) = delete;
    TManagerCustomElement& operator=(const TManagerCustomElement&) = delete;
    // The program's instance, defined with the program's other managers (shell/uProgramManagers.cpp).
    static TManagerCustomElement& Instance();
    static void FreeInstance();

    int LastSavedElementId() const { return m_lastSavedElementId; }
    TServiceCustomElement& Service() { return m_service; }

    TResultRec LoadElement(TCustomElement& element);
    void BuildValues(int idElementType, TItemList<TElemAttribTypeValue>& values);
    TResultRec ValidateElement(const TCustomElement& element) const;
    // Whether the operator may change the element (its author's rows of elements).
    bool CanEdit(const TCustomElement& element);
    // The element's attributes of one data type (files 20, pictures 22): the attribute type's id
    // and name, in the type's order. Files and pictures take one of them as their type.
    static QList<TItemIdAndName> AttributesOfDataType(const TCustomElement& element, int dataType);
    // A file's name as it is stored: at most MaxNameLength characters, its extension kept.
    static QString StoredFileName(const QString& fileName);
    TResultRec SaveElement(TCustomElement& element);
    TResultRec DeleteElement(TCustomElement& element);

    TResultRec AddFile(TCustomElement& element, const QString& path);
    TResultRec AddPicture(TCustomElement& element, const QString& path);
    void DeleteFile(TCustomElement& element, int index);
    void DeletePicture(TCustomElement& element, int index);
    void ClearFiles(TCustomElement& element);
    void ClearPictures(TCustomElement& element);
    // A row not stored yet opens its own source file; a stored one a fresh viewing copy.
    TResultRec OpenFile(const TFile* file);
    TResultRec OpenPicture(const TFilePicture* picture);
    // Writes a stored file to the path the user chose (replacing a file of that name).
    TResultRec SaveFileAs(const TFile* file, const QString& path);
    TResultRec SavePictureAs(const TFilePicture* picture, const QString& path);

private:
    TResultRec Open(const TFile* file, bool isPicture);
    TResultRec SaveAs(const TFile* file, const QString& path, bool isPicture);

    IAccessRights& m_access;
    TManagerElemAttribTypes& m_types;
    TServiceCustomElement m_service;
    int m_lastSavedElementId = 0;
};
