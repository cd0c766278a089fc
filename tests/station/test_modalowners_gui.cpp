// A window closed or deleted while a modal window of its own runs: the weighings list under the
// edit window of one of its weighings, and the edit window under its own message. The close is
// refused with both left as they were; a deletion takes the modal window along and nothing of
// the deleted window is touched afterwards (the sanitizer build reports any such touch).
#include "WeighingWindowFixture.h"
#include "records/cManagerChartWeightingList.h"
#include "records/cManagerPhotoWeightingList.h"
#include "records/cManagerWeightingList.h"
#include "records/cWeightingListModel.h"
#include "records/uFilterRowModel.h"
#include "records/ui/frmWeightingList.h"
#include "records/ui/uFilterGrid.h"
#include "shell/uModalDialog.h"

#include <QPointer>

using namespace WeighingWindowTest;

namespace {

class ModalOwners : public WeighingWindow {
protected:
    void SetUp() override
    {
        WeighingWindow::SetUp();
        ModalDialogs::KeepOwnersOpen();
    }

    // The list as the program frames it: it deletes itself when closed.
    TFormWeightingList* OpenList()
    {
        TWeightingListContext context;
        context.List = &list;
        context.Chart = &chart;
        context.Photos = &photos;
        context.Access = &managers;
        context.Lookups = [] { return TWeightingListLookups{}; };
        context.EditWeighing = [this](QWidget* parent, int idWeighting, int idAxis) {
            return TFormWeighting::Edit(idWeighting, idAxis, Context(), parent);
        };
        TFormWeightingList* form = TFormWeightingList::Instance(std::move(context));
        form->setAttribute(Qt::WA_DeleteOnClose);
        form->resize(1200, 600);
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form));
        EXPECT_TRUE(QTest::qWaitFor([form] { return form->grid->Filter()->rowCount() > 0; }, 5000));
        return form;
    }

    TManagerWeightingList list{db.Connection(), managers};
    TManagerChartWeightingList chart{db.Connection()};
    TManagerPhotoWeightingList photos{db.Connection()};
};

TEST_F(ModalOwners, TheListUnderAnEditWindowNeitherClosesNorIsTouchedOnceDeleted)
{
    const int id = Store(bridge, wkSingle, kDelivery, QStringLiteral("WX 1"), {{{5000}}, {{7000}}});
    QPointer<TFormWeightingList> form = OpenList();
    ASSERT_NE(form, nullptr);
    form->grid->View()->setCurrentIndex(form->grid->Filter()->index(0, TWeightingListModel::colId));
    ASSERT_EQ(form->grid->Filter()->index(0, TWeightingListModel::colId).data(Qt::EditRole).toInt(), id);

    const auto seen = CloseThenDeleteUnderModal(form, [form] { delete form.data(); });
    form->ActEdit(); // returns into the deleted list
    EXPECT_TRUE(seen->Shown);
    EXPECT_TRUE(seen->CloseRefused);
    EXPECT_TRUE(seen->OwnerStayed);
    EXPECT_TRUE(seen->ModalStayed);
    EXPECT_TRUE(seen->ModalWentWithIt);
    EXPECT_TRUE(form.isNull());
    EXPECT_EQ(TFormWeightingList::Existing(), nullptr);
}

TEST_F(ModalOwners, TheEditWindowUnderItsMessageStaysOpenThenSavesOnceAnswered)
{
    const int id = Store(bridge, wkSingle, kDelivery, QStringLiteral("WX 1"), {{{5000}}});
    auto window = Open(id);
    ASSERT_TRUE(window->IsLoaded());
    Retype(EditorOf(*window, TCustomScale::VehicleNumberType), QStringLiteral("WX 2"));

    // "Weighing changed successfully!" is up: closing the window under it is refused, the
    // message is answered, and the window then ends as a saved one.
    bool refused = false, stayed = false;
    WhenModalShown([&](QWidget* box) {
        refused = !window->close();
        stayed = window->isVisible() && box->isVisible();
        QTest::mouseClick(box->findChild<QPushButton*>(QStringLiteral("BtnOk")), Qt::LeftButton);
    });
    QTest::mouseClick(window->btnSaveWeighting, Qt::LeftButton);
    EXPECT_TRUE(refused);
    EXPECT_TRUE(stayed);
    EXPECT_EQ(window->result(), QDialog::Accepted);
    EXPECT_EQ(Column(id, QStringLiteral("trim(WEIGHTING_IDENT)")).toString(), QStringLiteral("WX 2"));

    // Deleted under the same message, the window is not touched when the message returns.
    window = Open(id);
    QPointer<TFormWeighting> edit = window.get();
    Retype(EditorOf(*window, TCustomScale::VehicleNumberType), QStringLiteral("WX 3"));
    const auto seen = CloseThenDeleteUnderModal(edit, [&window] { window.reset(); });
    edit->btnSaveWeighting->click(); // returns into the deleted window
    EXPECT_TRUE(seen->CloseRefused);
    EXPECT_TRUE(seen->ModalWentWithIt);
    EXPECT_TRUE(edit.isNull());
    EXPECT_EQ(Column(id, QStringLiteral("trim(WEIGHTING_IDENT)")).toString(), QStringLiteral("WX 3"));
}

} // namespace
