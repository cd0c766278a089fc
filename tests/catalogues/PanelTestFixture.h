#pragma once
// Shared set-up of the offscreen tests of the attribute panels and the dictionary windows: a
// database with one user dictionary, the managers over it, the English texts, and an operator
// who may only read dictionaries.
#include "../access/AccessFixture.h"
#include "../shell/ModalDriver.h"
#include "access/cAccessManagers.h"
#include "catalogues/cManagerElements.h"
#include "catalogues/ui/frmAttributeComboBox.h"
#include "shell/cManagerLanguages.h"
#include "shell/dmLang.h"

#include <QLabel>

class TPanelTest : public testing::Test {
protected:
    // Ids above the generators' first keys, so rows saved by a test get keys of their own.
    static constexpr int Colours = 601;
    static constexpr int ReadOnlyUser = 620;

    void SetUp() override
    {
        lang.SetActiveLanguage(TManagerLanguages::English);
        auto& c = db.Connection();
        ExecSql(c, "insert into DICTIONARIES (ID, NAME, ID_AUTHOR) values (601, 'Colours', 1)");
        int id = 601;
        for (const auto& [name, active] : {std::pair{"Red", 1}, std::pair{"Grey", 0}, std::pair{"Blue", 1}})
            ExecSql(c,
                    "insert into DICTIONARY_ITEMS (ID, ID_DICTIONARY, NAME, IS_ACTIVE, ID_AUTHOR) values (?, "
                    "601, ?, ?, 1)",
                    {++id, QString::fromLatin1(name), active});
        AddUser(c, ReadOnlyUser, QStringLiteral("reader"));
        AddGroup(c, 630, QStringLiteral("Readers"));
        AddMember(c, 631, ReadOnlyUser, 630);
        SetLevel(c, 632, 630, 4, 8);
        SetLevel(c, 633, 630, 45, 8);
        managers.Users.CurrentUser().SetId(1);
        context.Connection = &db.Connection();
        context.Dictionaries = &managers.Dictionaries;
        context.Elements = &elements;
        context.Access = &managers;
    }

    // The text of the message box that the action opens, closed with Esc.
    static QString MessageOf(const std::function<void()>& action)
    {
        QString shown;
        WhenModalShown([&](QWidget* box) {
            if (auto* label = box->findChild<QLabel*>(QStringLiteral("LblText")))
                shown = label->text();
            box->close();
        });
        action();
        return shown;
    }

    static void SetUpTestSuite() { EnsureApplication("test_panels"); }

    TdmLang lang;
    TTestDatabase db;
    TAccessManagers managers{db.Connection()};
    TManagerElements elements{db.Connection()};
    TAttributePanelContext context;
};
