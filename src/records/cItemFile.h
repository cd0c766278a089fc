/*
 * Defines three levels of database records for attached files: a file with owner, description,
 * size and path; a picture that adds a size and its bytes; and a picture that also names a
 * weighing and an axle. Each level is a Q_GADGET whose Q_PROPERTY list names only the fields it
 * adds. Each overrides MetaObject with its own staticMetaObject, so code that walks properties
 * through a TItemDBBase reference sees the most-derived type's list. Setters go through Assign or
 * AssignText from the base, and CopyFrom copies level by level.
 */
#pragma once
#include "data/uItemDbBase.h"

#include <QByteArray>

// A file attached to an item (an element or a weighing).
class TFile : public TItemDBBase {
    Q_GADGET
    Q_PROPERTY(int IdOwner READ IdOwner WRITE SetIdOwner)
    Q_PROPERTY(QString Description READ Description WRITE SetDescription)
    Q_PROPERTY(int FileSize READ FileSize WRITE SetFileSize)
    Q_PROPERTY(QString FilePath READ FilePath WRITE SetFilePath)
public:
    // Returns this level's meta-object; a derived class overrides it again so its own properties
    // become reachable.
    const QMetaObject* MetaObject() const override { return &staticMetaObject; }

    int IdOwner() const { return m_idOwner; }
    // Ids and sizes start at 0 until a setter or CopyFrom assigns them.
    void SetIdOwner(int v) { Assign(m_idOwner, v); }
    QString Description() const { return m_description; }
    void SetDescription(const QString& v);
    int FileSize() const { return m_fileSize; }
    void SetFileSize(int v) { Assign(m_fileSize, v); }
    QString FilePath() const { return m_filePath; }
    void SetFilePath(const QString& v) { Assign(m_filePath, v); }

    void CopyFrom(const TItemDBBase& source) override;

private:
    int m_idOwner = 0;
    QString m_description;
    int m_fileSize = 0;
    QString m_filePath;
};

class TFilePicture : public TFile {
    Q_GADGET
    Q_PROPERTY(int MiniSize READ MiniSize WRITE SetMiniSize)
    Q_PROPERTY(QByteArray Content READ Content WRITE SetContent)
public:
    const QMetaObject* MetaObject() const override { return &staticMetaObject; }

    int MiniSize() const { return m_miniSize; }
    void SetMiniSize(int v) { Assign(m_miniSize, v); }
    // Returns a reference to the stored bytes, valid only as long as the item lives and the
    // content is not reassigned.
    const QByteArray& Content() const { return m_content; }
    void SetContent(const QByteArray& v) { Assign(m_content, v); }

    void CopyFrom(const TItemDBBase& source) override;

private:
    int m_miniSize = 0;
    QByteArray m_content;
};

class TFilePictureWeighting : public TFilePicture {
    Q_GADGET
    Q_PROPERTY(int IdWeighting READ IdWeighting WRITE SetIdWeighting)
    Q_PROPERTY(int IdAxis READ IdAxis WRITE SetIdAxis)
public:
    const QMetaObject* MetaObject() const override { return &staticMetaObject; }

    // Both ids default to 0 and are carried over by CopyFrom only from another
    // TFilePictureWeighting.
    int IdWeighting() const { return m_idWeighting; }
    void SetIdWeighting(int v) { Assign(m_idWeighting, v); }
    int IdAxis() const { return m_idAxis; }
    void SetIdAxis(int v) { Assign(m_idAxis, v); }

    void CopyFrom(const TItemDBBase& source) override;

private:
    int m_idWeighting = 0;
    int m_idAxis = 0;
};
