// The frame of one licensee record: its edits write the record, its colour follows the record's
// marks, its commands are signals for the settings window, and read-only means nothing changes.
#include "ModalDriver.h"
#include "shell/cItemLicence.h"
#include "shell/frmOneLicenceSettings.h"

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// Each test starts from a fresh record filled in SetUp: an id, four text fields shown in the
// edits, and a licence name used as the group box title. The fixture owns the record, so the
// record outlives any frame built on it.
class LicenceFrame : public testing::Test {
protected:
    // Runs once for the suite, before any widget is built, so each frame below has an application
    // object to live in.
    static void SetUpTestSuite() { EnsureApplication("test_licenceframe_gui"); }

    void SetUp() override
    {
        licence.SetId(301);
        licence.SetName(QStringLiteral("Acme"));
        licence.SetAddress(QStringLiteral("Long Street 7"));
        licence.SetPhone(QStringLiteral("123"));
        licence.SetLocation(QStringLiteral("Kraków"));
        licence.SetLicenceName(QStringLiteral("Licence 2"));
        // Cleared after all the setters, so each test starts from an unmodified record whatever
        // the setters did to the mark. A later true mark can then only come from the frame.
        licence.SetIsModified(false);
    }

    // Builds the frame on the fixture's record with no parent and waits until it is exposed, so
    // key and mouse events reach real, visible widgets. The unique_ptr lets a test destroy the
    // frame at a chosen moment.
    std::unique_ptr<TFormOneLicenceSettings> Show()
    {
        auto frame = std::make_unique<TFormOneLicenceSettings>(licence, nullptr);
        frame->show();
        // EXPECT rather than ASSERT, because gtest's fatal assertions can only be used in
        // functions returning void.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
        return frame;
    }

    // Types into an edit as the operator would, replacing what it held.
    static void Type(QLineEdit* edit, const QString& text)
    {
        // Select-all and Delete empty the edit through key events rather than setText, so the
        // clearing runs through the same signals as the typing that follows.
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }

    // Matches on the button's default action, since the buttons are found by what they run, not by
    // name. Returns nullptr when no button runs the action, so callers assert the result before
    // clicking it.
    static QToolButton* Button(QWidget* frame, QAction* action)
    {
        for (auto* button : frame->findChildren<QToolButton*>())
            if (button->defaultAction() == action)
                return button;
        return nullptr;
    }

    TLicence licence;
};

TEST_F(LicenceFrame, EditsShowAndWriteTheRecord)
{
    auto frame = Show();
    EXPECT_EQ(frame->gbLicence->title(), QStringLiteral("Licence 2"));
    EXPECT_EQ(frame->edtName->text(), QStringLiteral("Acme"));
    EXPECT_EQ(frame->edtAddress->text(), QStringLiteral("Long Street 7"));
    EXPECT_EQ(frame->edtPhone->text(), QStringLiteral("123"));
    EXPECT_EQ(frame->edtLocation->text(), QStringLiteral("Kraków"));
    EXPECT_FALSE(licence.IsModified()) << "showing the record is no change";

    // Each edit writes into the fixture's record as it is typed, with no save step. The checks
    // below read the record, not the edits.
    Type(frame->edtName, QStringLiteral("Acme Ltd"));
    Type(frame->edtAddress, QStringLiteral("Short Street 1"));
    Type(frame->edtPhone, QStringLiteral("+48 12 000"));
    Type(frame->edtLocation, QStringLiteral("Gdansk"));
    EXPECT_EQ(licence.Name(), QStringLiteral("Acme Ltd"));
    EXPECT_EQ(licence.Address(), QStringLiteral("Short Street 1"));
    EXPECT_EQ(licence.Phone(), QStringLiteral("+48 12 000"));
    EXPECT_EQ(licence.Location(), QStringLiteral("Gdansk"));
    EXPECT_TRUE(licence.IsModified());

    // The record outlives the frame and is let go by it.
    EXPECT_EQ(licence.BoundCount(), 4);
    // Destroying the frame must release all four edit bindings, from 4 down to 0, while the record
    // itself stays valid.
    frame.reset();
    EXPECT_EQ(licence.BoundCount(), 0);
}

TEST_F(LicenceFrame, ColourFollowsDeletedAndActive)
{
    // All four combinations of the two marks. Deleted wins over active, so both true gives red,
    // and neither gives no filled background at all.
    const struct {
        bool Deleted;
        bool Active;
        const char* Look; // "", "red", "blue"
    } cases[] = {{false, false, ""}, {false, true, "blue"}, {true, false, "red"}, {true, true, "red"}};
    for (const auto& c : cases) {
        licence.SetIsDeleted(c.Deleted);
        licence.SetIsActive(c.Active);
        auto frame = Show();
        const QString where = QStringLiteral("deleted %1 active %2").arg(c.Deleted).arg(c.Active);
        const QGroupBox* box = frame->gbLicence;
        const QString look = QString::fromLatin1(c.Look);
        // An empty look means the box keeps no background of its own. Its autoFillBackground stays
        // false and the colour checks are skipped.
        EXPECT_EQ(box->autoFillBackground(), !look.isEmpty()) << where.toStdString();
        if (look.isEmpty())
            continue;
        // The colours are checked by channel margins, not exact values. Red needs red above both
        // green and blue by more than 80: for example (240, 140, 140) passes, since 240 > 220.
        // Blue needs blue above red by more than 60 and not below green.
        const QColor back = box->palette().color(QPalette::Window);
        if (look == QLatin1String("red")) {
            EXPECT_GT(back.red(), back.green() + 80) << where.toStdString();
            EXPECT_GT(back.red(), back.blue() + 80) << where.toStdString();
        } else {
            EXPECT_GT(back.blue(), back.red() + 60) << where.toStdString();
            EXPECT_GE(back.blue(), back.green()) << where.toStdString();
        }
        // Black captions on it must stay readable.
        EXPECT_EQ(box->palette().color(QPalette::WindowText), QColor(Qt::black)) << where.toStdString();
        // A lightness above 120 keeps the tint pale enough for black captions.
        EXPECT_GT(back.lightness(), 120) << where.toStdString();
    }

    // The look is rebuilt from the record when asked.
    licence.SetIsDeleted(false);
    // The frame opens with neither mark set, then the record changes behind the frame's back. Only
    // UpdateLook brings both the fill and the new title in.
    licence.SetIsActive(false);
    auto frame = Show();
    licence.SetIsActive(true);
    licence.SetLicenceName(QStringLiteral("Licence 1"));
    frame->UpdateLook();
    EXPECT_TRUE(frame->gbLicence->autoFillBackground());
    EXPECT_EQ(frame->gbLicence->title(), QStringLiteral("Licence 1"));
}

TEST_F(LicenceFrame, CommandsAreSignalsForTheWindow)
{
    auto frame = Show();
    QSignalSpy deleted(frame.get(), &TFormOneLicenceSettings::DeleteRequested);
    QSignalSpy activated(frame.get(), &TFormOneLicenceSettings::SetActiveRequested);
    QToolButton* del = Button(frame.get(), frame->actLicenceDel);
    QToolButton* active = Button(frame.get(), frame->actLicenceSetActive);
    // Asserted so the clicks below never receive a null button.
    ASSERT_TRUE(del && active);
    EXPECT_FALSE(frame->actLicenceDel->toolTip().isEmpty());
    EXPECT_FALSE(frame->actLicenceSetActive->toolTip().isEmpty());
    QTest::mouseClick(del, Qt::LeftButton);
    EXPECT_EQ(deleted.count(), 1);
    EXPECT_EQ(activated.count(), 0);
    QTest::mouseClick(active, Qt::LeftButton);
    EXPECT_EQ(activated.count(), 1);
    // A click only emits its signal. The record's deleted and active marks stay false, as set in
    // SetUp.
    EXPECT_FALSE(licence.IsDeleted()) << "the window decides, through the manager";
    EXPECT_FALSE(licence.IsActive());
}

TEST_F(LicenceFrame, ReadOnlyChangesNothing)
{
    auto frame = Show();
    QSignalSpy deleted(frame.get(), &TFormOneLicenceSettings::DeleteRequested);
    // After SetReadOnly(true), typing into every edit must leave each field as set in SetUp and
    // the modified mark false. Both command buttons must be disabled, and a click on delete must
    // emit nothing.
    frame->SetReadOnly(true);
    for (QLineEdit* edit : {frame->edtName, frame->edtAddress, frame->edtPhone, frame->edtLocation})
        Type(edit, QStringLiteral("typed"));
    EXPECT_EQ(licence.Name(), QStringLiteral("Acme"));
    EXPECT_EQ(licence.Address(), QStringLiteral("Long Street 7"));
    EXPECT_EQ(licence.Phone(), QStringLiteral("123"));
    EXPECT_EQ(licence.Location(), QStringLiteral("Kraków"));
    EXPECT_FALSE(licence.IsModified());
    QToolButton* del = Button(frame.get(), frame->actLicenceDel);
    ASSERT_NE(del, nullptr);
    EXPECT_FALSE(del->isEnabled());
    EXPECT_FALSE(Button(frame.get(), frame->actLicenceSetActive)->isEnabled());
    QTest::mouseClick(del, Qt::LeftButton);
    EXPECT_EQ(deleted.count(), 0);

    // Read-only can be switched off again. Writing into the record and the set-active button both
    // come back.
    frame->SetReadOnly(false);
    Type(frame->edtPhone, QStringLiteral("456"));
    EXPECT_EQ(licence.Phone(), QStringLiteral("456"));
    EXPECT_TRUE(Button(frame.get(), frame->actLicenceSetActive)->isEnabled());
}

} // namespace
