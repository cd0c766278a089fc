// The element windows offscreen over a real database, with the element types made through the
// catalogue manager: the element list for one type or all, element windows opened from it in the
// main window, a picture added through the window and read back, the combo panel's add and
// show, new elements without type, read-only operators, viewing copies of stored files, and
// names that try to break things.
#include "../shell/UnsavedDriver.h"
#include "CatalogueTestUtil.h"
#include "PanelTestFixture.h"
#include "catalogues/cManagerElemAttribTypes.h"
#include "catalogues/ui/frmAttributeHeadings.h"
#include "catalogues/ui/frmElement.h"
#include "catalogues/ui/frmElementList.h"
#include "catalogues/ui/uAttributePanelStack.h"
#include "data/uServiceBase.h"
#include "helpers/cManagerSettings.h"
#include "helpers/uHelpFunctions.h"
#include "records/ui/uFilterGrid.h"
#include "shell/frmMainBrimora.h"
#include "shell/uElementWindows.h"
#include "shell/uMainCommands.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <stdexcept>

using namespace CatalogueTest;

namespace {
// Edits one cell through the model as a grid edit would. The ASSERT ends only this helper, with
// the row and column in its message.
template <class TModel> void SetCell(TModel& model, int row, int column, const QVariant& value)
{
    ASSERT_TRUE(model.setData(model.index(row, column), value, Qt::EditRole)) << row << "/" << column;
}

// Display texts of one column, in the model's current row order after sorting and filtering.
QStringList Column(QAbstractItemModel* model, int column)
{
    QStringList cells;
    for (int row = 0; row < model->rowCount(); ++row)
        cells << model->index(row, column).data().toString();
    return cells;
}

// Answers the next file dialog with path, typed in full into its name field (selectFile leaves
// the field alone while it has the focus); the dialog's filters are handed back.
void ChooseFile(const QString& path, QStringList* filters = nullptr)
{
    // The handler is registered before the dialog opens; it runs when the next modal window shows.
    WhenModalShown([path, filters](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        // qobject_cast gives null when the modal is not a file dialog, and the failure then names
        // the class that did open.
        ASSERT_NE(dialog, nullptr) << modal->metaObject()->className();
        if (filters)
            *filters = dialog->nameFilters();
        // The file name field of Qt's own widget-based file dialog.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setText(path);
        // Checks that the typed path is exactly what the dialog will return.
        EXPECT_EQ(dialog->selectedFiles(), QStringList{path});
        // accept is invoked through the meta-object system, as the dialog's Open button would.
        QMetaObject::invokeMethod(dialog, "accept");
    });
}

// The text of a message box the action opens, closed at once; empty when it opens none.
QString MessageIfAny(const std::function<void()>& action)
{
    QString shown;
    // The timer ticks inside the nested event loop the message box runs. It reads the text and
    // closes the box so that action can return. If several boxes open, the last text wins.
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&shown] {
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible()) {
            // A modal without a label of this name is still closed, but its text is not read.
            if (auto* label = modal->findChild<QLabel*>(QStringLiteral("LblText")))
                shown = label->text();
            modal->close();
        }
    });
    poll.start();
    action();
    return shown;
}

// A modal window that stays open for long (a message nobody expected) fails the test with its
// text and is closed, instead of holding the test until its time-out.
class TModalWatchdog {
public:
    TModalWatchdog()
    {
        // Checks every 250 ms.
        m_timer.setInterval(250);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            // A different modal, or none, restarts the clock, so each window gets its own 15 s.
            if (modal != m_seen) {
                m_seen = modal;
                m_since.restart();
                return;
            }
            // Nothing is done while no modal is open or for the first 15000 ms of one.
            if (!modal || m_since.elapsed() < 15000)
                return;
            auto* label = modal->findChild<QLabel*>(QStringLiteral("LblText"));
            ADD_FAILURE() << "modal window left open: " << modal->metaObject()->className() << " "
                          << (label ? label->text().toStdString() : modal->windowTitle().toStdString());
            // Closing ends the modal's nested loop, so the test goes on to its next check.
            modal->close();
        });
        m_since.start();
        m_timer.start();
    }

private:
    QTimer m_timer;
    // The QPointer goes null if the watched window is deleted, so a destroyed window is never
    // compared by address.
    QPointer<QWidget> m_seen;
    QElapsedTimer m_since;
};

class ElementWindows : public TPanelTest {
protected:
    // The base setup runs first, then the catalogue, then the three elements (two carriers and one
    // driver), whose ids later tests use.
    void SetUp() override
    {
        TPanelTest::SetUp();
        ArrangeCatalogue();
        trans = SaveElement(QStringLiteral("Trans-Pol"), carriers);
        cargo = SaveElement(QStringLiteral("Cargo Bay"), carriers);
        driver = SaveElement(QStringLiteral("Jan Kowalski"), drivers);
        // Points TemporaryFolder at this test's own cache directory.
        qputenv("XDG_CACHE_HOME", cache.path().toUtf8());
        // Viewing records the path instead of starting a program; tests read opened.
        manager.Service().SetOpener([this](const QString& path) {
            opened << path;
            return true;
        });
    }
    void TearDown() override { qunsetenv("XDG_CACHE_HOME"); }

    // Carriers list a phone, a contract (file), a logo (picture); drivers a phone and the
    // carrier they drive for (an element of the carriers).
    void ArrangeCatalogue()
    {
        TDataSourceElementTypes& elementTypes = *types.GetElementTypesSource();
        // AddElementType returns the new row in Status; column 1 is the name.
        SetCell(elementTypes, types.AddElementType().Status, 1, QStringLiteral("Carriers"));
        SetCell(elementTypes, types.AddElementType().Status, 1, QStringLiteral("Drivers"));
        ASSERT_TRUE(types.SaveCatalogue(1).Success);
        // The working list keeps the order the types were added in: Carriers first, then Drivers.
        carriers = types.ElementTypesWorkingList()[0]->Id();
        drivers = types.ElementTypesWorkingList()[1]->Id();
        ASSERT_GT(carriers, 300);

        TDataSourceAttributeTypes& attributes = *types.GetAttributeTypesSource();
        struct TAttribute {
            const char* Name;
            int DataType;
            int Kind;
        };
        // Column 2 holds the data type. Column 3, the kind, is set only for Carrier, which refers
        // to the carriers type.
        for (const TAttribute& a :
             {TAttribute{"Phone", dtShortText, 0}, TAttribute{"Contract", dtFile, 0},
              TAttribute{"Logo", dtPicture, 0}, TAttribute{"Carrier", dtElement, carriers}}) {
            const int row = types.AddAttributeType().Status;
            SetCell(attributes, row, 1, QString::fromLatin1(a.Name));
            SetCell(attributes, row, 2, a.DataType);
            if (a.Kind > 0)
                SetCell(attributes, row, 3, a.Kind);
        }
        ASSERT_TRUE(types.SaveCatalogue(2).Success);
        // Reload is requested before the sources are fetched again, and only then are attribute
        // ids looked up in the working list.
        types.SetReloadAttributeTypes(true);
        types.SetReloadElementTypes(true);
        types.GetAttributeTypesSource();
        types.GetElementTypesSource();
        // Finds an attribute type by name. If it is missing, it throws the name, which fails the
        // setup with that name.
        const auto attribute = [this](const char* name) -> const TAttributeType& {
            for (const auto& type : types.AttributeTypesWorkingList())
                if (type->Name() == QLatin1String(name))
                    return *type;
            throw std::runtime_error(name);
        };
        contract = attribute("Contract").Id();
        logo = attribute("Logo").Id();
        // Index 0 is Carriers: Phone, Contract and Logo are linked in that order. Index 1 is
        // Drivers: Phone and Carrier.
        types.SetFocusedElementType(0);
        for (const char* name : {"Phone", "Contract", "Logo"})
            ASSERT_TRUE(types.AddAttributeToElementType(attribute(name)).Success) << name;
        types.SetFocusedElementType(1);
        for (const char* name : {"Phone", "Carrier"})
            ASSERT_TRUE(types.AddAttributeToElementType(attribute(name)).Success) << name;
        ASSERT_TRUE(types.SaveCatalogue(1).Success);
        // The lists are cleared and the reloads flagged, so the windows opened later read the
        // catalogue from the database.
        types.ClearWorkingLists();
        types.SetReloadAttributeTypes(true);
        types.SetReloadElementTypes(true);
    }

    // Saves a new element with empty values of the type's attributes and returns the id the save
    // gave it.
    int SaveElement(const QString& name, int type)
    {
        TCustomElement element;
        element.SetName(name);
        element.SetIdElementType(type);
        manager.BuildValues(type, element.Values());
        const TResultRec result = manager.SaveElement(element);
        EXPECT_TRUE(result.Success) << result.ErrorMessage.toStdString();
        return element.Id();
    }

    // Bundles the managers that the element windows and the list need, with the fixture's panel
    // context.
    TElementWindowsContext Context()
    {
        TElementWindowsContext windows;
        windows.Elements = &elements;
        windows.Manager = &manager;
        windows.Types = &types;
        windows.Access = &managers;
        windows.Panels = context;
        return windows;
    }

    // The main window with its element commands over the test's database.
    std::unique_ptr<TFormMainBrimora> MainWindow()
    {
        environment.Settings = &settings;
        environment.Connection = &db.Connection();
        environment.Access = &managers;
        environment.ElementTypes = &types;
        environment.Language = &lang;
        auto main = std::make_unique<TFormMainBrimora>(environment);
        // The factory is called when a window is opened, so each window gets a fresh context.
        RegisterElementWindows(*main, [this] { return Context(); });
        main->resize(1100, 800);
        // The window asks for the login once it is shown.
        EXPECT_TRUE(managers.Users.Service().SetPassword(1, QStringLiteral("secret"), 1).Success);
        // Registered before show, so the login dialog that show opens is answered with user
        // "admin" and password "secret".
        WhenModalShown([](QWidget* login) {
            login->findChild<QLineEdit*>(QStringLiteral("edtLogin"))->setText(QStringLiteral("admin"));
            login->findChild<QLineEdit*>(QStringLiteral("edtPassword"))->setText(QStringLiteral("secret"));
            QTest::mouseClick(login->findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
        });
        main->show();
        // Login has finished when no modal remains and the elements command is enabled; the wait
        // lasts at most 10 s.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return !QApplication::activeModalWidget() &&
                       main->Action(QStringLiteral("actElements"))->isEnabled();
            },
            10000));
        return main;
    }

    // Null when no subwindow is active or when the active one is not an element window, such as
    // the list.
    static TFormElement* ActiveElementWindow(TFormMainBrimora& main)
    {
        QMdiSubWindow* window = main.ClientArea()->activeSubWindow();
        return window ? qobject_cast<TFormElement*>(window->widget()) : nullptr;
    }

    // The view's model holds what the grid shows, so its row count reflects the filters.
    static QAbstractItemModel* Rows(TFilterGrid* grid) { return grid->View()->model(); }

    // Makes the row whose cell in column reads name the current one. If no row matches, a failure
    // is recorded and the selection is left as it was.
    static void Choose(TFilterGrid* grid, const QString& name, int column)
    {
        QAbstractItemModel* rows = Rows(grid);
        for (int row = 0; row < rows->rowCount(); ++row)
            if (rows->index(row, column).data().toString() == name) {
                grid->View()->setFocus();
                grid->View()->setCurrentIndex(rows->index(row, column));
                return;
            }
        ADD_FAILURE() << "no row " << name.toStdString();
    }

    QString WritePicture(const QString& name, int width, int height)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        const QString path = files.filePath(name);
        EXPECT_TRUE(image.save(path, "JPG"));
        return path;
    }

    TModalWatchdog watchdog;
    TManagerElemAttribTypes types{db.Connection(), managers};
    TManagerCustomElement manager{db.Connection(), managers, types};
    TManagerSettings settings;
    TMainEnvironment environment;
    QTemporaryDir files;
    QTemporaryDir cache;
    QStringList opened;
    int carriers = 0;
    int drivers = 0;
    int contract = 0;
    int logo = 0;
    int trans = 0;
    int cargo = 0;
    int driver = 0;
};
} // namespace

TEST_F(ElementWindows, PictureAddedThroughTheWindowIsStoredAndFoundThroughTheList)
{
    auto main = MainWindow();
    // The type button opens a list limited to the given element type.
    main->RunCommand(QLatin1String(TMainCommands::ElementTypeButton), carriers);
    TFormElementList* list = TFormElementList::Existing();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->windowTitle(), QStringLiteral("Elements list"));
    TFilterGrid* grid = list->gridElementsTableView;
    // One type: its elements only, and no filter on the type column.
    EXPECT_EQ(Column(Rows(grid), TFormElementList::ColumnName), QStringList({"Cargo Bay", "Trans-Pol"}));
    EXPECT_EQ(Column(Rows(grid), TFormElementList::ColumnType), QStringList({"Carriers", "Carriers"}));
    EXPECT_EQ(grid->FilterEdit(TFormElementList::ColumnType), nullptr);
    ASSERT_NE(grid->FilterEdit(TFormElementList::ColumnName), nullptr);

    // A new carrier with a picture.
    list->actElemAddItem->trigger();
    // Add opens the new element as the active subwindow.
    TFormElement* form = ActiveElementWindow(*main);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("New element…"));
    EXPECT_EQ(form->Element().IdElementType(), carriers);
    // The list fixes the type, so the type combo is disabled.
    EXPECT_FALSE(form->FormAttributeMain->cmbElemType->isEnabled());
    EXPECT_EQ(form->scrollBoxData->Panels().size(), 1); // the phone; files and pictures have pages
    EXPECT_TRUE(form->pageMain->isTabVisible(TFormElement::PageFiles));
    EXPECT_TRUE(form->pageMain->isTabVisible(TFormElement::PagePictures));
    form->FormAttributeMain->FocusEditor();
    form->FormAttributeMain->edtElementName->insert(QStringLiteral("Żuraw Trans")); // typed
    form->pageMain->setCurrentIndex(TFormElement::PagePictures);
    // Only the picture commands show on the pictures page.
    EXPECT_TRUE(form->actPictureAdd->isVisible());
    EXPECT_FALSE(form->actFileAdd->isVisible());
    EXPECT_FALSE(form->actElemDel->isVisible());
    const QString picture = WritePicture(QStringLiteral("logo.jpg"), 400, 200);
    QStringList filters;
    // The answer is queued first because the dialog blocks inside trigger.
    ChooseFile(picture, &filters);
    form->actPictureAdd->trigger();
    // PNG is not offered, which is why WritePicture saves JPG.
    EXPECT_EQ(filters, QStringList({"Pictures (*.jpg *.jpeg *.bmp)"}));
    ASSERT_EQ(form->Element().Pictures().size(), 1u);
    // The new card waits with its type open; the operator picks the logo.
    QTableView* pictures = form->gridPicturesCardView->View();
    // The editor combo the grid opens in its viewport for the new row's type cell.
    auto* type = pictures->viewport()->findChild<QComboBox*>(QStringLiteral("cmbNamedId"));
    ASSERT_NE(type, nullptr);
    type->setFocus();
    // Key_Down picks the first entry, Logo, which is the only picture attribute of carriers.
    QTest::keyClick(type, Qt::Key_Down);
    EXPECT_EQ(form->Element().Pictures()[0]->IdOwner(), logo);
    // And a contract whose file name is longer than the database keeps.
    form->pageMain->setCurrentIndex(TFormElement::PageFiles);
    // The name is 150 'k' plus ".pdf", 154 characters.
    const QString longName = files.filePath(QString(150, QLatin1Char('k')) + QStringLiteral(".pdf"));
    QFile contractFile(longName);
    ASSERT_TRUE(contractFile.open(QIODevice::WriteOnly));
    contractFile.write("%PDF-1.4");
    contractFile.close();
    ChooseFile(longName, &filters);
    form->actFileAdd->trigger();
    EXPECT_EQ(filters, QStringList({"All files (*)"}));
    type = form->gridFilesTableView->View()->viewport()->findChild<QComboBox*>(QStringLiteral("cmbNamedId"));
    ASSERT_NE(type, nullptr);
    // Contract is the only file attribute of carriers.
    QTest::keyClick(type, Qt::Key_Down);
    EXPECT_EQ(Rows(form->gridFilesTableView)->index(0, TFormElement::FileColumnType).data().toString(),
              QStringLiteral("Contract"));
    form->actElemSave->trigger();
    // The saved window closes through a deferred delete; flushing it lets the check below see the
    // result.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ActiveElementWindow(*main), nullptr) << "the window closes once saved";

    // Read back: the full picture and its thumbnail.
    const int id = manager.LastSavedElementId();
    ASSERT_GT(id, 0);
    EXPECT_EQ(Scalar(db.Connection(), "select NAME from ELEMENTS where ID = ?", {id}).toString(),
              QStringLiteral("Żuraw Trans"));
    // The stored picture has the size of the file on disk, so it is kept as it was, not
    // re-encoded.
    EXPECT_EQ(Scalar(db.Connection(),
                     "select octet_length(FILE_VALUE) from ELEM_PICTURES where ID_ELEMENT = ?", {id})
                  .toLongLong(),
              QFileInfo(picture).size());
    EXPECT_EQ(
        Scalar(db.Connection(), "select ID_ATTRIBUTE_TYPE from ELEM_PICTURES where ID_ELEMENT = ?", {id})
            .toInt(),
        logo);
    const QImage thumbnail = QImage::fromData(
        Scalar(db.Connection(), "select FILE_MINI_VALUE from ELEM_PICTURES where ID_ELEMENT = ?", {id})
            .toByteArray());
    EXPECT_EQ(thumbnail.size(), QSize(100, 50));
    const QString storedName =
        Scalar(db.Connection(), "select NAME from ELEM_FILES where ID_ELEMENT = ?", {id}).toString();
    // The stem is cut so that the name fits 100 characters: 96 'k' plus ".pdf", keeping the
    // extension.
    EXPECT_EQ(storedName, QString(96, QLatin1Char('k')) + QStringLiteral(".pdf"));

    // The list read the new carrier; the "%" rule finds it by a part of its name.
    EXPECT_EQ(Column(Rows(grid), TFormElementList::ColumnName),
              QStringList({"Cargo Bay", "Trans-Pol", "Żuraw Trans"}));
    QLineEdit* filter = grid->FilterEdit(TFormElementList::ColumnName);
    filter->setFocus();
    // The field puts a "%" before the typed text itself. Matching ignores case and finds "Trans"
    // anywhere in the name, so Cargo Bay drops out.
    QTest::keyClicks(filter, QStringLiteral("tRaNs"));
    EXPECT_EQ(filter->text(), QStringLiteral("%tRaNs"));
    EXPECT_EQ(Column(Rows(grid), TFormElementList::ColumnName), QStringList({"Trans-Pol", "Żuraw Trans"}));

    // Edit opens its window once; a second Edit brings the same one forward.
    Choose(grid, QStringLiteral("Żuraw Trans"), TFormElementList::ColumnName);
    list->actElemEdit->trigger();
    form = ActiveElementWindow(*main);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Element Żuraw Trans"));
    const auto windows = main->ClientArea()->subWindowList().size();
    // The list is made active first, so the second Edit has to bring the form forward rather than
    // find it already on top.
    main->ClientArea()->setActiveSubWindow(main->ClientArea()->subWindowList().first());
    list->actElemEdit->trigger();
    EXPECT_EQ(main->ClientArea()->subWindowList().size(), windows);
    EXPECT_EQ(ActiveElementWindow(*main), form);
    ASSERT_EQ(Rows(form->gridPicturesCardView)->rowCount(), 1);
    const QModelIndex card = Rows(form->gridPicturesCardView)->index(0, TFormElement::PictColumnPicture);
    // The card shows the 100×50 thumbnail.
    EXPECT_EQ(card.data(Qt::DecorationRole).value<QPixmap>().size(), QSize(100, 50));
    EXPECT_EQ(Rows(form->gridPicturesCardView)->index(0, TFormElement::PictColumnType).data().toString(),
              QStringLiteral("Logo"));

    // Opened from the database into a viewing copy; saved where the operator says.
    form->pageMain->setCurrentIndex(TFormElement::PagePictures);
    // Open and Save act on the current card.
    form->gridPicturesCardView->View()->setCurrentIndex(card);
    form->actPictureOpen->trigger();
    ASSERT_EQ(opened.size(), 1);
    // The stored name is the source's file name, logo.jpg.
    EXPECT_TRUE(opened[0].endsWith(QStringLiteral("-logo.jpg")));
    const QString target = files.filePath(QStringLiteral("copy.jpg"));
    ChooseFile(target);
    form->actPictureSave->trigger();
    QFile copy(target);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    QFile original(picture);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    // The saved copy matches the original byte for byte, so the full picture is written, not the
    // thumbnail.
    EXPECT_EQ(copy.readAll(), original.readAll());
}

TEST_F(ElementWindows, AllElementsListAndANewElementThatChoosesItsType)
{
    auto main = MainWindow();
    // Without a type, the list holds elements of every type, sorted by name.
    main->RunCommand(QStringLiteral("actElements"));
    TFormElementList* list = TFormElementList::Existing();
    ASSERT_NE(list, nullptr);
    TFilterGrid* grid = list->gridElementsTableView;
    EXPECT_EQ(Column(Rows(grid), TFormElementList::ColumnName),
              QStringList({"Cargo Bay", "Jan Kowalski", "Trans-Pol"}));
    // All types: the type column filters by the type's name.
    QLineEdit* typeFilter = grid->FilterEdit(TFormElementList::ColumnType);
    ASSERT_NE(typeFilter, nullptr);
    typeFilter->setFocus();
    // "driv" matches the type name Drivers, which leaves only Jan.
    QTest::keyClicks(typeFilter, QStringLiteral("driv"));
    EXPECT_EQ(Column(Rows(grid), TFormElementList::ColumnName), QStringList({"Jan Kowalski"}));

    // A new element without type shows only its heading until a type is chosen.
    list->actElemAddItem->trigger();
    TFormElement* form = ActiveElementWindow(*main);
    ASSERT_NE(form, nullptr);
    // Type 0 means none has been chosen yet.
    EXPECT_EQ(form->Element().IdElementType(), 0);
    EXPECT_NE(form->scrollBoxData->Heading(), nullptr);
    EXPECT_TRUE(form->scrollBoxData->Panels().isEmpty());
    EXPECT_FALSE(form->pageMain->isTabVisible(TFormElement::PageFiles));
    EXPECT_FALSE(form->pageMain->isTabVisible(TFormElement::PagePictures));
    QComboBox* typeCombo = form->FormAttributeMain->cmbElemType;
    EXPECT_TRUE(typeCombo->isEnabled());
    // The name typed before the type is kept and the element is written with it.
    form->FormAttributeMain->edtElementName->setText(QStringLiteral("Anna Nowak"));
    // Choosing Drivers builds one panel per attribute of that type, Phone and Carrier, hence the
    // wait for two.
    typeCombo->setCurrentIndex(typeCombo->findText(QStringLiteral("Drivers")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->scrollBoxData->Panels().size() == 2; }, 3000));
    EXPECT_FALSE(form->FormAttributeMain->cmbElemType->isEnabled()) << "the type is fixed once chosen";
    EXPECT_FALSE(form->pageMain->isTabVisible(TFormElement::PageFiles)); // drivers have no files
    QStringList names;
    // Panel labels follow the order in which the attributes were linked.
    for (TFormAncestorForAttribute* panel : form->scrollBoxData->Panels())
        names << static_cast<TFormAttributeValue*>(panel)->Label()->text();
    EXPECT_EQ(names, QStringList({"Phone", "Carrier"}));
    EXPECT_EQ(form->FormAttributeMain->edtElementName->text(), QStringLiteral("Anna Nowak"));
    form->actElemSave->trigger();
    EXPECT_EQ(
        Scalar(db.Connection(), "select ID_ELEMENT_TYPE from ELEMENTS where NAME = 'Anna Nowak'").toInt(),
        drivers);
    // The list, still filtered by "driv", picks up Anna, sorted before Jan.
    EXPECT_EQ(Column(Rows(grid), TFormElementList::ColumnName), QStringList({"Anna Nowak", "Jan Kowalski"}));

    // Another type's button replaces the list with one for that type.
    main->RunCommand(QLatin1String(TMainCommands::ElementTypeButton), drivers);
    ASSERT_NE(TFormElementList::Existing(), nullptr);
    EXPECT_NE(TFormElementList::Existing(), list);
    EXPECT_EQ(TFormElementList::Existing()->IdElementType(), drivers);
    int lists = 0;
    for (QMdiSubWindow* window : main->ClientArea()->subWindowList())
        lists += qobject_cast<TFormElementList*>(window->widget()) ? 1 : 0;
    EXPECT_EQ(lists, 1);
}

TEST_F(ElementWindows, RefreshDropsEditsAndDeleteRemovesOrDeactivates)
{
    // Jan drives for Cargo Bay: Cargo Bay is referred to and can only be deactivated.
    TCustomElement jan;
    jan.SetId(driver);
    ASSERT_TRUE(manager.LoadElement(jan).Success);
    // Jan's Carrier value is set to Cargo Bay, so Cargo Bay is now referred to.
    for (const auto& value : jan.Values())
        if (value->IdDictDataType() == dtElement)
            value->SetAttrValue(cargo);
    ASSERT_TRUE(manager.SaveElement(jan).Success);

    auto main = MainWindow();
    main->RunCommand(QLatin1String(TMainCommands::ElementTypeButton), carriers);
    TFormElementList* list = TFormElementList::Existing();
    ASSERT_NE(list, nullptr);
    TFilterGrid* grid = list->gridElementsTableView;
    // Selects the named row and uses Edit, returning the window that becomes active.
    const auto open = [&](const QString& name) {
        Choose(grid, name, TFormElementList::ColumnName);
        list->actElemEdit->trigger();
        return ActiveElementWindow(*main);
    };
    TFormElement* form = open(QStringLiteral("Trans-Pol"));
    ASSERT_NE(form, nullptr);
    form->FormAttributeMain->edtElementName->setText(QStringLiteral("Changed"));
    // Refresh rereads the element, dropping the unsaved rename in both the field and the element.
    form->actElemRefresh->trigger();
    EXPECT_EQ(form->FormAttributeMain->edtElementName->text(), QStringLiteral("Trans-Pol"));
    EXPECT_EQ(form->Element().Name(), QStringLiteral("Trans-Pol"));

    // Trans-Pol is not referred to, so it is removed with no message text shown.
    EXPECT_EQ(MessageIfAny([&] { form->actElemDel->trigger(); }), QString());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Count(db.Connection(), "ELEMENTS", "ID = ?", {trans}), 0);
    EXPECT_EQ(Column(Rows(grid), TFormElementList::ColumnName), QStringList({"Cargo Bay"}));

    form = open(QStringLiteral("Cargo Bay"));
    ASSERT_NE(form, nullptr);
    // The referenced Cargo Bay is only deactivated: the deactivation text is shown and its window
    // closes as after a delete.
    EXPECT_EQ(MessageIfAny([&] { form->actElemDel->trigger(); }), TServiceBase::ElementDeactivationText());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ActiveElementWindow(*main), nullptr) << "the window closes as after a delete";
    EXPECT_EQ(Scalar(db.Connection(), "select IS_ACTIVE from ELEMENTS where ID = ?", {cargo}).toInt(), 0);
    // The row stays in the list with its active column unchecked.
    ASSERT_EQ(Column(Rows(grid), TFormElementList::ColumnName), QStringList({"Cargo Bay"}));
    EXPECT_EQ(Rows(grid)->index(0, TFormElementList::ColumnIsActive).data(Qt::CheckStateRole).toInt(),
              int(Qt::Unchecked));
}

TEST_F(ElementWindows, ComboPanelAddsANewElementAndShowsTheChosenOne)
{
    // The main window is shown and logged in first; later, Show finds an element window open in
    // its MDI area.
    auto main = MainWindow();
    // A weighing's attribute that refers to carriers, edited as the weighing windows do.
    TWeightingAttribTypeValue value;
    value.SetName(QStringLiteral("Carrier"));
    value.SetIdDictDataType(dtElement);
    // The kind makes the panel offer carriers.
    value.SetIdKind(carriers);
    std::vector<TWeightingAttribTypeValue*> values{&value};
    TAttributePanelStack stack;
    TAttributePanelStack::TOptions options;
    options.ShowButton = true;
    stack.Build(nullptr, values, options, context);
    stack.show();
    ASSERT_EQ(stack.Panels().size(), 1);
    // A value of the element data type is edited through a combo panel.
    auto* combo = qobject_cast<TFormAttributeComboBox*>(stack.Panels().first());
    ASSERT_NE(combo, nullptr);

    QString title;
    bool typeFixed = false;
    // Add opens the element window as a modal dialog. The handler records its title and whether
    // the type is fixed to carriers, types a name, and confirms with Ok.
    WhenModalShown([&](QWidget* modal) {
        auto* form = modal->findChild<TFormElement*>();
        ASSERT_NE(form, nullptr);
        title = modal->windowTitle();
        typeFixed =
            !form->FormAttributeMain->cmbElemType->isEnabled() && form->Element().IdElementType() == carriers;
        EXPECT_FALSE(form->bmbElement->isVisible());
        form->FormAttributeMain->edtElementName->setText(QStringLiteral("Nowy Przewoźnik"));
        QTest::mouseClick(form->btnOk, Qt::LeftButton);
    });
    // trigger returns only once the dialog has closed.
    combo->actAdd->trigger();
    EXPECT_EQ(title, QStringLiteral("New element…"));
    EXPECT_TRUE(typeFixed);
    const int added = manager.LastSavedElementId();
    ASSERT_GT(added, 0);
    // The panel's value takes the new element's id, and the combo shows its name.
    EXPECT_EQ(value.AttrValue().toInt(), added);
    EXPECT_EQ(combo->comboBox->currentText(), QStringLiteral("Nowy Przewoźnik"));

    // Show opens the chosen element; a new name shows in the combo after Ok.
    WhenModalShown([&](QWidget* modal) {
        title = modal->windowTitle();
        auto* form = modal->findChild<TFormElement*>();
        ASSERT_NE(form, nullptr);
        form->FormAttributeMain->edtElementName->setText(QStringLiteral("Przewoźnik Nowy"));
        QTest::mouseClick(form->btnOk, Qt::LeftButton);
    });
    // Show opens the chosen element. Renaming it there keeps the same id but refreshes the combo
    // text.
    combo->actShow->trigger();
    EXPECT_EQ(title, QStringLiteral("Element Nowy Przewoźnik"));
    EXPECT_EQ(value.AttrValue().toInt(), added);
    EXPECT_EQ(combo->comboBox->currentText(), QStringLiteral("Przewoźnik Nowy"));

    // With the element's window open in the main window, show brings that one forward.
    main->RunCommand(QLatin1String(TMainCommands::ElementTypeButton), carriers);
    TFormElementList* list = TFormElementList::Existing();
    ASSERT_NE(list, nullptr);
    Choose(list->gridElementsTableView, QStringLiteral("Przewoźnik Nowy"), TFormElementList::ColumnName);
    list->actElemEdit->trigger();
    TFormElement* open = ActiveElementWindow(*main);
    ASSERT_NE(open, nullptr);
    // The list is made active, so the check below proves that Show brought the element window
    // forward.
    main->ClientArea()->setActiveSubWindow(main->ClientArea()->subWindowList().first());
    ASSERT_NE(ActiveElementWindow(*main), open);
    combo->actShow->trigger();
    // No dialog opens while the element has a window in the main window.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(ActiveElementWindow(*main), open);

    // An operator who may not open the elements is not shown one either.
    AddUser(db.Connection(), 650, TAccessLevels::NoAccess);
    managers.Users.CurrentUser().SetId(650);
    EXPECT_EQ(MessageIfAny([&] { combo->actShow->trigger(); }),
              QStringLiteral("You have no access to open module!"));
    stack.Clear();
}

TEST_F(ElementWindows, ReadOnlyAndOwnRecordsOperatorsGetTheEditCommandsDisabled)
{
    AddUser(db.Connection(), 640, 9); // own records only
    managers.Users.CurrentUser().SetId(640);
    // Saved by user 640 itself, so it is that operator's own record.
    const int own = SaveElement(QStringLiteral("Własny"), carriers);
    struct TCase {
        int User;
        int Element;
        bool Editable;
    };
    // Read-only users can edit neither an existing element nor a new one (0). The own-records user
    // can edit only its own element, and user 1 can edit Trans-Pol.
    for (const TCase& c : {TCase{ReadOnlyUser, trans, false}, TCase{ReadOnlyUser, 0, false},
                           TCase{640, trans, false}, TCase{640, own, true}, TCase{1, trans, true}}) {
        managers.Users.CurrentUser().SetId(c.User);
        // Built directly as a child window, with no main window.
        TFormElement form(Context(), carriers, c.Element, TFormElement::ChildWindow);
        // Each page offers its own commands (hidden ones cannot be triggered at all).
        const QList<std::pair<int, QList<QAction*>>> pages{
            {TFormElement::PageData, {form.actElemSave, form.actElemDel}},
            {TFormElement::PageFiles, {form.actElemSave, form.actFileAdd, form.actFileDel}},
            {TFormElement::PagePictures, {form.actElemSave, form.actPictureAdd, form.actPictureDel}}};
        for (const auto& [page, commands] : pages) {
            form.pageMain->setCurrentIndex(page);
            for (QAction* action : commands)
                EXPECT_EQ(action->isEnabled(), c.Editable)
                    << c.User << "/" << c.Element << " " << action->objectName().toStdString();
            // Open and save of files and pictures are enabled exactly where they are visible,
            // whoever the user is.
            for (QAction* action :
                 {form.actFileOpen, form.actFileSave, form.actPictureOpen, form.actPictureSave})
                EXPECT_EQ(action->isEnabled(), action->isVisible()) << action->objectName().toStdString();
            // Refresh stays enabled for every user and on every page.
            EXPECT_TRUE(form.actElemRefresh->isEnabled());
        }
        EXPECT_FALSE(form.actOk->isEnabled()) << "a child window has no Ok";
    }
    // The dialog's Ok follows the same rule; the list offers no Add below full editing.
    managers.Users.CurrentUser().SetId(ReadOnlyUser);
    bool okEnabled = true;
    WhenModalShown([&](QWidget* modal) {
        auto* form = modal->findChild<TFormElement*>();
        ASSERT_NE(form, nullptr);
        okEnabled = form->btnOk->isEnabled();
        QTest::mouseClick(form->btnCancel, Qt::LeftButton);
    });
    // Exec returns 0 when the dialog is cancelled.
    EXPECT_EQ(TFormElement::Exec(Context(), carriers, trans), 0);
    EXPECT_FALSE(okEnabled);
    // The list is made without being shown and is deleted here by the test.
    TFormElementList* list = TFormElementList::Instance(Context(), carriers, {});
    EXPECT_FALSE(list->actElemAddItem->isEnabled());
    // Edit stays enabled so that a read-only user can still open elements to view them.
    EXPECT_TRUE(list->actElemEdit->isEnabled());
    delete list;
}

TEST_F(ElementWindows, StoredFilesOpenAsDistinctCopiesInThePrivateCache)
{
    // Two identical names and two names with path separators.
    const QStringList stored{"report.pdf", "report.pdf", "../../x", "a/b"};
    for (int i = 0; i < stored.size(); ++i)
        Exec(db.Connection(),
             "insert into ELEM_FILES (ID, ID_ELEMENT, ID_ATTRIBUTE_TYPE, NAME, FILE_VALUE) values (?, ?, ?, "
             "?, ?)",
             {900 + i, trans, contract, stored[i], QByteArray("content " + QByteArray::number(i))});
    TFormElement form(Context(), carriers, trans, TFormElement::ChildWindow);
    form.show();
    form.pageMain->setCurrentIndex(TFormElement::PageFiles);
    QAbstractItemModel* rows = Rows(form.gridFilesTableView);
    ASSERT_EQ(rows->rowCount(), stored.size());
    // Each opening: the row's stored name reduced to a plain name, and the row's bytes.
    QStringList endings;
    QList<QByteArray> contents;
    // The expected ending drops "../../" and keeps what follows the last '/': report.pdf,
    // report.pdf, x and b. Contents are matched through the id column because grid order need not
    // be insertion order.
    const auto open = [&](int row) {
        form.gridFilesTableView->View()->setCurrentIndex(rows->index(row, TFormElement::FileColumnName));
        form.actFileOpen->trigger();
        const QString name = rows->index(row, TFormElement::FileColumnName).data().toString();
        endings << QLatin1Char('-') +
                       QString(name).replace(QLatin1String("../../"), QString()).section('/', -1);
        const int id = rows->index(row, TFormElement::FileColumnId).data().toInt();
        contents << QByteArray("content " + QByteArray::number(id - 900));
    };
    for (int row = 0; row < rows->rowCount(); ++row)
        open(row);
    open(0); // the same stored file again
    ASSERT_EQ(opened.size(), stored.size() + 1);
    // Even the two report.pdf rows and the reopened first row each get a file of their own.
    EXPECT_EQ(QSet<QString>(opened.begin(), opened.end()).size(), opened.size()) << "every copy is new";
    const QString folder = THelpFunctions::TemporaryFolder();
    EXPECT_TRUE(folder.startsWith(cache.path()));
    for (int i = 0; i < opened.size(); ++i) {
        const QFileInfo copy(opened[i]);
        // Every copy sits directly in the folder: "a/b" creates no subfolder and "../../x" climbs
        // out of nothing.
        EXPECT_EQ(copy.absolutePath() + QLatin1Char('/'), folder) << opened[i].toStdString();
        EXPECT_TRUE(copy.fileName().endsWith(endings[i]))
            << opened[i].toStdString() << " " << endings[i].toStdString();
        QFile file(opened[i]);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), contents[i]);
    }
    EXPECT_FALSE(QFileInfo::exists(QDir(folder).filePath(QStringLiteral("../../x"))));
    EXPECT_FALSE(QFileInfo::exists(QDir(cache.path()).filePath(QStringLiteral("x"))));

    // A file not stored yet cannot be saved from the database: the operator is told.
    const QString path = files.filePath(QStringLiteral("notes.txt"));
    QFile notes(path);
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("notes");
    notes.close();
    ChooseFile(path);
    form.actFileAdd->trigger();
    // The added file becomes a fifth row, after the four stored ones.
    ASSERT_EQ(form.Element().Files().size(), stored.size() + 1u);
    // Focus goes to the files grid before its Save command is used.
    form.gridFilesTableView->View()->setFocus();
    EXPECT_EQ(MessageOf([&] { form.actFileSave->trigger(); }), qtTrId("strtxtManagerCustomElement006"));
    // Saving with a file left without type shows that row.
    EXPECT_EQ(MessageOf([&] { form.actElemSave->trigger(); }), qtTrId("strtxtManagerCustomElement011"));
    // Source row 4 is the added, untyped file, shown as current.
    EXPECT_EQ(form.gridFilesTableView->CurrentSourceRow(), int(stored.size()));
}

TEST_F(ElementWindows, HostileNamesAreStoredAsTypedOrRefusedWithAMessage)
{
    // Exactly 100 characters, which is accepted; one more is refused.
    const QString polish100 = QString(50, QChar(0x017C)) + QString(50, QChar(0x0141)); // ż and Ł
    struct TCase {
        QString Typed;
        QString Stored; // empty: refused
        QString Message;
    };
    const QString tooLong = QStringLiteral("Element name is too long - at most 100 characters!");
    // Quotes and semicolons, "%" and "_", and non-ASCII letters are stored as typed. Over-long
    // names are refused. "trans-pol" clashes with Trans-Pol regardless of case.
    for (const TCase& c :
         {TCase{QStringLiteral("O'Brien \"Trans\"; --"), QStringLiteral("O'Brien \"Trans\"; --"), {}},
          TCase{QStringLiteral("100% _żwir_ ŁĄKA"), QStringLiteral("100% _żwir_ ŁĄKA"), {}},
          TCase{QStringLiteral("Größe Straße Äöü"), QStringLiteral("Größe Straße Äöü"), {}},
          TCase{polish100, polish100, {}}, TCase{polish100 + QStringLiteral("x"), {}, tooLong},
          TCase{QString(300, QLatin1Char('x')), {}, tooLong},
          TCase{QStringLiteral("trans-pol"),
                {},
                TServiceBase::FormatRefusal(qtTrId("strtxtServiceCustomElement001"),
                                            QStringLiteral("trans-pol"))}}) {
        TFormElement form(Context(), carriers, 0, TFormElement::ChildWindow);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        form.FormAttributeMain->FocusEditor();
        form.FormAttributeMain->edtElementName->insert(c.Typed); // as typed: cut at the field's length
        const QString shown = MessageIfAny([&] { form.actElemSave->trigger(); });
        // Only an element written by this case can have an id above every id saved in the setup;
        // the value is null when nothing was written.
        const QVariant stored =
            Scalar(db.Connection(), "select NAME from ELEMENTS where ID_ELEMENT_TYPE = ? and ID > ?",
                   {carriers, std::max({trans, cargo, driver})});
        if (c.Stored.isEmpty()) {
            EXPECT_EQ(shown, c.Message) << c.Typed.left(20).toStdString();
            EXPECT_TRUE(form.isVisible()) << "a refused save keeps the window open";
            EXPECT_TRUE(stored.isNull());
        } else {
            EXPECT_TRUE(shown.isEmpty()) << shown.toStdString();
            EXPECT_EQ(stored.toString(), c.Stored);
            // The stored row is removed, so the next case starts with only the setup's elements.
            Exec(db.Connection(), "delete from ELEMENTS where NAME = ?", {c.Stored});
        }
    }
}

// Closed with changes not saved, the element window asks, as a child window and as a dialog:
// Cancel keeps the window and the change, Discard drops it, Save stores it.
TEST_F(ElementWindows, ClosedWithUnsavedWorkItAsksToSaveDiscardOrCancel)
{
    // Returns a check that exactly one element carries the name.
    const auto renamed = [this](const char* name) {
        return [this, name] {
            return Count(db.Connection(), "ELEMENTS", "NAME = ?", {QString::fromLatin1(name)}) == 1;
        };
    };
    // Returns the edit the close question is tested with: a rename of the window's element.
    const auto rename = [](const char* name) {
        return [name](QWidget* window) {
            static_cast<TFormElement*>(window)->FormAttributeMain->edtElementName->setText(
                QString::fromLatin1(name));
        };
    };
    CheckUnsavedChangesQuestion({"child window",
                                 [this]() -> QWidget* {
                                     // The window is created on the heap and shown before it is
                                     // handed over.
                                     auto* form = new TFormElement(Context(), carriers, trans,
                                                                   TFormElement::ChildWindow);
                                     form->show();
                                     return form;
                                 },
                                 rename("Trans-Pol 2"), renamed("Trans-Pol 2")});
    // As a dialog the element is saved with the dialog's own close; Exec answers its id then.
    TModalWatchdog watchdog;
    bool asked = false;
    // The handler renames the element, closes the dialog answering Save, and records whether the
    // question was asked.
    WhenModalShown([&asked](QWidget* window) {
        auto* form = window->findChild<TFormElement*>();
        ASSERT_NE(form, nullptr);
        form->FormAttributeMain->edtElementName->setText(QStringLiteral("Trans-Pol 3"));
        asked = CloseAnswering(window, "BtnSave").Asked;
    });
    // The dialog closed by saving, so Exec returns the element's id.
    EXPECT_EQ(TFormElement::Exec(Context(), carriers, trans), trans);
    EXPECT_TRUE(asked);
    EXPECT_TRUE(renamed("Trans-Pol 3")());
}
