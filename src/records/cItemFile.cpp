/*
 * CopyFrom works as a chain along the file hierarchy. Each level first calls its base, then copies
 * its own fields only when the source has its type. Copying a plain TFile into a TFilePicture
 * therefore changes the base and file fields and keeps the picture's size and content.
 */
#include "cItemFile.h"

void TFile::SetDescription(const QString& v)
{
    AssignText(m_description, v);
}

void TFile::CopyFrom(const TItemDBBase& source)
{
    TItemDBBase::CopyFrom(source);
    // A source of another TItemDBBase type gives a null cast, and only the base part is copied.
    if (const auto* s = dynamic_cast<const TFile*>(&source)) {
        m_idOwner = s->m_idOwner;
        m_description = s->m_description;
        m_fileSize = s->m_fileSize;
        m_filePath = s->m_filePath;
    }
}

void TFilePicture::CopyFrom(const TItemDBBase& source)
{
    TFile::CopyFrom(source);
    // m_content is copied along with the other picture fields.
    if (const auto* s = dynamic_cast<const TFilePicture*>(&source)) {
        m_miniSize = s->m_miniSize;
        m_content = s->m_content;
    }
}

void TFilePictureWeighting::CopyFrom(const TItemDBBase& source)
{
    TFilePicture::CopyFrom(source);
    if (const auto* s = dynamic_cast<const TFilePictureWeighting*>(&source)) {
        m_idWeighting = s->m_idWeighting;
        m_idAxis = s->m_idAxis;
    }
}
