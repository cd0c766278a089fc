#pragma once
// The fixture of the access windows' offscreen tests: a real database with the administrator's
// password set, the managers over it, English texts, a settings file and a main-window
// environment, and the helpers that type into grids and read message boxes.
#include "../shell/ProgramDriver.h"
#include "AccessFixture.h"
#include "access/cAccessManagers.h"
#include "access/uAccessRows.h"
#include "access/ui/frmAccessRights.h"
#include "access/ui/frmChangePassword.h"
#include "access/ui/frmUsers.h"
#include "catalogues/uEditableRowsModel.h"
#include "helpers/cManagerSettings.h"
#include "helpers/uIniXml.h"
#include "records/uFilterRowModel.h"
#include "records/ui/uFilterGrid.h"
#include "shell/cManagerLanguages.h"
#include "shell/dmLang.h"
#include "shell/frmLogin.h"
#include "shell/frmMainBrimora.h"

#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

// Failures name the texts, not their bytes.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

using namespace TUserColumns;

class AccessWindows : public testing::Test {
protected:
    static void SetUpTestSuite() { EnsureApplication("test_accesswindows_gui"); }

    void SetUp() override
    {
        qputenv("ORTAVEL_DATA_DIR", dir.path().toUtf8());
        lang.SetActiveLanguage(TManagerLanguages::English);
        managers.Users.CurrentUser().SetId(1);
        ASSERT_TRUE(managers.Users.Service().SetPassword(1, QStringLiteral("Adm1n!"), 1).Success);

        settingsFile = dir.filePath(QStringLiteral("settings.kvd"));
        TIniXml ini(settingsFile);
        ini.WriteBool(QStringLiteral("DATABASE/IS_LOCAL"), true);
        ASSERT_TRUE(ini.Save());
        settings.SetFileName(settingsFile);
        ASSERT_TRUE(settings.LoadSettings());
        environment.Settings = &settings;
        environment.Connection = &db.Connection();
        environment.Access = &managers;
        environment.Language = &lang;
    }

    void TearDown() override
    {
        delete TFormUsers::Existing();
        delete TFormAccessRights::Existing();
        qunsetenv("ORTAVEL_DATA_DIR");
    }

    template <class T> static T* Shown(T* form)
    {
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form));
        return form;
    }
    static QAbstractItemModel* Rows(TFilterGrid* grid) { return grid->View()->model(); }
    static QString Cell(TFilterGrid* grid, int row, int column)
    {
        return Rows(grid)->index(row, column).data().toString();
    }
    static QStringList Column(TFilterGrid* grid, int column)
    {
        QStringList cells;
        for (int row = 0; row < Rows(grid)->rowCount(); ++row)
            cells << Cell(grid, row, column);
        return cells;
    }
    static int RowOf(TFilterGrid* grid, int column, const QString& text)
    {
        return int(Column(grid, column).indexOf(text));
    }
    static bool Editable(TFilterGrid* grid, int row, int column)
    {
        return Rows(grid)->flags(Rows(grid)->index(row, column)) & Qt::ItemIsEditable;
    }
    static QLineEdit* OpenEditor(QTableView* view)
    {
        for (QLineEdit* edit : view->viewport()->findChildren<QLineEdit*>())
            if (edit->isVisible())
                return edit;
        return nullptr;
    }
    // Key presses carrying the text, as a keyboard layout with these letters sends them (the test
    // library's own typing knows ASCII letters only).
    static void TypeText(QWidget* widget, const QString& text)
    {
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(widget, &press);
            QApplication::sendEvent(widget, &release);
        }
    }
    // Types into a cell as the operator does: the editor opened (or the one a command opened),
    // its text replaced. The value is posted when another cell is edited or a command runs.
    static QLineEdit* Type(TFilterGrid* grid, int row, int column, const QString& text)
    {
        QTableView* view = grid->View();
        const QModelIndex index = view->model()->index(row, column);
        QLineEdit* editor = view->currentIndex() == index ? OpenEditor(view) : nullptr;
        if (!editor) {
            view->setFocus();
            view->setCurrentIndex(index);
            view->edit(index);
            editor = OpenEditor(view);
        }
        EXPECT_NE(editor, nullptr) << "no editor for " << row << "/" << column;
        if (!editor)
            return nullptr;
        editor->selectAll();
        TypeText(editor, text);
        return editor;
    }
    static void Choose(TFilterGrid* grid, int row, int column = 1)
    {
        grid->View()->setFocus();
        grid->View()->setCurrentIndex(Rows(grid)->index(row, column));
    }
    // The text of the message box the action opens (closed at once); except: a modal window
    // already open, whose own message is wanted.
    static QString MessageOf(const std::function<void()>& action, QWidget* except = nullptr)
    {
        QString shown = QStringLiteral("<no message>");
        WhenModalShown(
            [&](QWidget* box) {
                auto* label = box->findChild<QLabel*>(QStringLiteral("LblText"));
                shown = label ? label->text() : QStringLiteral("<not a message box>");
                box->close();
            },
            except);
        action();
        return shown;
    }
    QVariant Sql(const QString& sql, const QVariantList& params = {})
    {
        return SqlValue(db.Connection(), sql, params);
    }
    // A user with a password, in a group with the given levels.
    void AddOperator(int id, const QString& login, int group, const QList<std::pair<int, int>>& levels)
    {
        auto& c = db.Connection();
        AddUser(c, id, login);
        ExecSql(c, "update USERS set SURNAME = 'Nowak', FIRST_NAME = ? where ID = ?", {login, id});
        ASSERT_TRUE(managers.Users.Service().SetPassword(id, QStringLiteral("secret"), 1).Success);
        AddGroup(c, group, QStringLiteral("Group %1").arg(group));
        AddMember(c, group + 1, id, group);
        int row = group + 2;
        for (const auto& [right, level] : levels)
            SetLevel(c, row++, group, right, level);
        managers.AccessGroups.SetReloadGroups(true);
        managers.Users.SetReloadUsers(true);
    }
    QString LevelName(int level)
    {
        TItemList<TDictionaryItem> entries;
        managers.Dictionaries.GetDictionaryEntries(entries, TDictionary::AccessLevels);
        for (const auto& entry : entries)
            if (entry->Id() == level)
                return entry->Name();
        return {};
    }
    // The row of a right in the levels grid.
    int RightRow(TFormAccessRights* form, int right)
    {
        const auto* levels = managers.AccessGroups.LevelsSource();
        for (int row = 0; row < levels->rowCount(); ++row)
            if (levels->Item(row)->IdRight() == right)
                return form->gridAccessRightsTableView->Filter()
                    ->mapFromSource(form->gridAccessRightsTableView->Filter()->sourceModel()->index(row, 0))
                    .row();
        return -1;
    }
    static bool SetLevelCell(TFormAccessRights* form, int row, int level)
    {
        QAbstractItemModel* model = Rows(form->gridAccessRightsTableView);
        return model->setData(model->index(row, TLevelColumns::IdStatus), level, Qt::EditRole);
    }

    QTemporaryDir dir;
    TdmLang lang;
    TTestDatabase db;
    TAccessManagers managers{db.Connection()};
    QString settingsFile;
    TManagerSettings settings;
    TMainEnvironment environment;
};
