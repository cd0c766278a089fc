/*
 * Declares the two shapes of an element. One is a light row for element lists, holding only its
 * active flag and element type. The other is a full element carrying its attribute values, files
 * and pictures. The full element also owns two list models over its file and picture lists and
 * hands them out to the windows that bind them; the models live and die with the element.
 */
#pragma once
#include "cItemAttributeType.h"
#include "data/cItemListModel.h"
#include "records/cItemFile.h"

#include <memory>

// A row of an element list.
class TElement : public TItemDBBase {
    Q_GADGET
    Q_PROPERTY(bool IsActive READ IsActive WRITE SetIsActive)
    Q_PROPERTY(int IdElementType READ IdElementType WRITE SetIdElementType)
public:
    const QMetaObject* MetaObject() const override { return &staticMetaObject; }

    bool IsActive() const { return m_isActive; }
    void SetIsActive(bool value) { Assign(m_isActive, value); }
    int IdElementType() const { return m_idElementType; }
    void SetIdElementType(int value) { Assign(m_idElementType, value); }

    // Copies only the base fields, the active flag and the element type.
    void CopyFrom(const TItemDBBase& source) override;

private:
    bool m_isActive = true;
    int m_idElementType = 0;
};

using TDataSourceFiles = TItemListModel<TFile>;
using TDataSourcePictures = TItemListModel<TFilePicture>;

// One element with its values, files and pictures, as the element window edits it. File
// contents are never held: new files are read from their path when saved.
class TCustomElement : public TItemDBBase {
    Q_GADGET
    Q_PROPERTY(bool IsActive READ IsActive WRITE SetIsActive)
    Q_PROPERTY(int IdElementType READ IdElementType WRITE SetIdElementType)
public:
    TCustomElement();
    ~TCustomElement() override;
    const QMetaObject* MetaObject() const override { return &staticMetaObject; }

    bool IsActive() const { return m_isActive; }
    void SetIsActive(bool value) { Assign(m_isActive, value); }
    int IdElementType() const { return m_idElementType; }
    void SetIdElementType(int value) { Assign(m_idElementType, value); }

    TItemList<TElemAttribTypeValue>& Values() { return m_values; }
    const TItemList<TElemAttribTypeValue>& Values() const { return m_values; }
    TItemList<TFile>& Files() { return m_files; }
    const TItemList<TFile>& Files() const { return m_files; }
    TItemList<TFilePicture>& Pictures() { return m_pictures; }
    const TItemList<TFilePicture>& Pictures() const { return m_pictures; }
    // The models are made by the constructor; Values has no model of its own here.
    TDataSourceFiles& GetFilesSource() { return *m_filesSource; }
    TDataSourcePictures& GetPicturesSource() { return *m_picturesSource; }

    void CopyFrom(const TItemDBBase& source) override;

private:
    bool m_isActive = true;
    int m_idElementType = 0;
    TItemList<TElemAttribTypeValue> m_values;
    TItemList<TFile> m_files;
    TItemList<TFilePicture> m_pictures;
    // Members are built in declaration order, so placing these after the lists means the lists
    // exist before the constructor builds the models over them.
    std::unique_ptr<TDataSourceFiles> m_filesSource;
    std::unique_ptr<TDataSourcePictures> m_picturesSource;
};
