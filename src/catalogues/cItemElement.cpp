/*
 * Defines the grid columns of an element's files and pictures, and the copying of elements. A
 * custom element builds one list model over its file list and one over its picture list, and each
 * model may append and delete rows. Only the owner and description cells have setters. Copying
 * clones the values, files and pictures, then tells both models their data changed; the models
 * themselves stay with this element.
 */
#include "cItemElement.h"

namespace {
QList<TDataSourceFiles::TColumn> FileColumns()
{
    using C = TDataSourceFiles::TColumn;
    return {
        C{QStringLiteral("Id"), [](const TFile& f) { return QVariant(f.Id()); }, {}},
        C{QStringLiteral("Name"), [](const TFile& f) { return QVariant(f.Name()); }, {}},
        C{QStringLiteral("IdOwner"), [](const TFile& f) { return QVariant(f.IdOwner()); },
          [](TFile& f, const QVariant& v) { f.SetIdOwner(v.toInt()); }},
        C{QStringLiteral("Description"), [](const TFile& f) { return QVariant(f.Description()); },
          [](TFile& f, const QVariant& v) { f.SetDescription(v.toString()); }},
        C{QStringLiteral("FileSize"), [](const TFile& f) { return QVariant(f.FileSize()); }, {}},
        C{QStringLiteral("IsModified"), [](const TFile& f) { return QVariant(f.IsModified()); }, {}},
        C{QStringLiteral("IsDeleted"), [](const TFile& f) { return QVariant(f.IsDeleted()); }, {}},
    };
}

QList<TDataSourcePictures::TColumn> PictureColumns()
{
    using C = TDataSourcePictures::TColumn;
    using P = TFilePicture;
    // Pictures add a Content column for the picture's content; otherwise the columns match the
    // files' columns.
    return {
        C{QStringLiteral("Id"), [](const P& f) { return QVariant(f.Id()); }, {}},
        C{QStringLiteral("Content"), [](const P& f) { return QVariant(f.Content()); }, {}},
        C{QStringLiteral("Name"), [](const P& f) { return QVariant(f.Name()); }, {}},
        C{QStringLiteral("IdOwner"), [](const P& f) { return QVariant(f.IdOwner()); },
          [](P& f, const QVariant& v) { f.SetIdOwner(v.toInt()); }},
        C{QStringLiteral("Description"), [](const P& f) { return QVariant(f.Description()); },
          [](P& f, const QVariant& v) { f.SetDescription(v.toString()); }},
        C{QStringLiteral("FileSize"), [](const P& f) { return QVariant(f.FileSize()); }, {}},
        C{QStringLiteral("IsModified"), [](const P& f) { return QVariant(f.IsModified()); }, {}},
        C{QStringLiteral("IsDeleted"), [](const P& f) { return QVariant(f.IsDeleted()); }, {}},
    };
}
} // namespace

void TElement::CopyFrom(const TItemDBBase& source)
{
    TItemDBBase::CopyFrom(source);
    if (const auto* s = dynamic_cast<const TElement*>(&source)) {
        m_isActive = s->m_isActive;
        m_idElementType = s->m_idElementType;
    }
}

// Files and pictures are added by the manager (it checks the path and size first), so the
// sources append only on its behalf.
TCustomElement::TCustomElement()
    : m_filesSource(std::make_unique<TDataSourceFiles>(
          m_files, FileColumns(), TDataSourceFiles::CanAppend | TDataSourceFiles::CanDelete)),
      m_picturesSource(std::make_unique<TDataSourcePictures>(
          m_pictures, PictureColumns(), TDataSourcePictures::CanAppend | TDataSourcePictures::CanDelete))
{
}

TCustomElement::~TCustomElement() = default;

void TCustomElement::CopyFrom(const TItemDBBase& source)
{
    TItemDBBase::CopyFrom(source);
    // The two models are not copied: each element keeps the ones made in its own constructor.
    if (const auto* s = dynamic_cast<const TCustomElement*>(&source)) {
        m_isActive = s->m_isActive;
        m_idElementType = s->m_idElementType;
        m_values = CloneList(s->m_values);
        m_files = CloneList(s->m_files);
        m_pictures = CloneList(s->m_pictures);
        // The lists were replaced wholesale, so the models built over them are told to refresh
        // their grids.
        m_filesSource->DataChanged();
        m_picturesSource->DataChanged();
    }
}
