// The SQL console as a host sees it: the real build/bin/libquarvex.so loaded with QLibrary, its
// three entry points resolved by name, consoles opened on the host's own attachment of a fresh
// embedded database. Nothing of the library is linked in: windows and widgets are reached by
// their object names, as a host or a technician's script would.
#include "QuarvexApi.h"
#include "QuarvexTestDb.h"
#include "Waits.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLibrary>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

// Failures name the texts, not their bytes.
void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

using TestWaits::PatienceMs;

// Searches all descendants by object name. A missing one is recorded as a failure, and null is
// returned so the test can go on.
template <class T> T* Child(QObject* parent, const char* name)
{
    T* child = parent ? parent->findChild<T*>(QLatin1String(name)) : nullptr;
    EXPECT_TRUE(child) << "no " << name;
    return child;
}

// The consoles open now, in the order they were opened.
QList<QMainWindow*> Consoles()
{
    // Matched by the class name from the meta-object, since the library's type is not linked into
    // the test; hidden windows are left out.
    QList<QMainWindow*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && qstrcmp(w->metaObject()->className(), "TFormMainQuarvex") == 0)
            found.append(static_cast<QMainWindow*>(w));
    return found;
}

// Every console object that still exists, shown or not (a closed one awaits its deletion).
int ConsoleObjects()
{
    // Counts hidden widgets too, so a closed console whose deferred deletion has not yet run still
    // counts.
    int count = 0;
    for (QWidget* w : QApplication::allWidgets())
        if (qstrcmp(w->metaObject()->className(), "TFormMainQuarvex") == 0)
            ++count;
    return count;
}

// A click and typed keys as the window system delivers them: a window blocked by a modal dialog
// gets neither.
void ClickThroughWindow(QWidget* widget)
{
    // Events sent to the QWindow take the window system's path, where a modal dialog blocks them.
    QWindow* window = widget->window()->windowHandle();
    ASSERT_TRUE(window);
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                      widget->mapTo(widget->window(), widget->rect().center()));
}

void TypeThroughWindow(QWidget* widget, const char* text)
{
    // Each character goes to the window, which passes it on to the focus widget.
    widget->setFocus();
    for (const char* c = text; *c; ++c)
        QTest::keyClick(widget->window()->windowHandle(), *c);
}

// Whether any pixel of the widget is drawn clearly in the colour's hue (red text, green text).
bool DrawnIn(QWidget* widget, const QColor& colour)
{
    // Looks for a saturated pixel whose hue lies within 20 degrees of the colour's. Grey text and
    // the background have low saturation and never match.
    const QImage image = widget->grab().toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.hsvSaturation() > 120 && qAbs(pixel.hsvHue() - colour.hsvHue()) < 20)
                return true;
        }
    return false;
}

// Pixels of text (dark on the grid's light rows) drawn in one cell of the grid.
int InkIn(QTableView* view, int row, int column)
{
    // Counts pixels darker than lightness 160 inside the cell's rectangle, so an empty cell gives
    // 0.
    const QRect cell = view->visualRect(view->model()->index(row, column));
    const QImage image = view->viewport()->grab(cell).toImage();
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += image.pixelColor(x, y).lightness() < 160 ? 1 : 0;
    return ink;
}

// The success and failure colours, which DrawnIn compares by hue alone.
const QColor Red(0xc6, 0x28, 0x28);
const QColor Green(0x1b, 0x7f, 0x2a);

// 1 .. count, made by the server from digits cross-joined (no table, no recursion deeper than 10).
QString Numbers(int count)
{
    // Five copies of the digits give k from 0 to 99999 and n = k + 1, enough for 100000 rows,
    // while the recursion itself only counts to 9.
    return QStringLiteral(
               "with recursive d(k) as (select 0 from rdb$database union all select k + 1 from d "
               "where k < 9) select a.k * 10000 + b.k * 1000 + c.k * 100 + e.k * 10 + f.k + 1 as n "
               "from d a, d b, d c, d e, d f where a.k * 10000 + b.k * 1000 + c.k * 100 + e.k * 10 "
               "+ f.k < %1 order by 1")
        .arg(count);
}

// Runs until cancelled (or for a very long time).
const char* const EndlessBlock =
    "execute block returns (n bigint) as begin n = 0; while (n < 9000000000) do n = n + 1; suspend; end";

// One console window, reached by object names only.
class TConsole {
public:
    // A thin view over one window: each getter looks its widget up again by name, so the page
    // getters follow whichever tab is current.
    explicit TConsole(QMainWindow* window) : m_window(window) {}

    QMainWindow* Window() const { return m_window; }
    QTabWidget* Tabs() const { return Child<QTabWidget>(m_window, "pcMain"); }
    QWidget* Page() const { return Tabs() ? Tabs()->currentWidget() : nullptr; }
    QAction* Action(const char* name) const
    {
        // The window's own commands are its direct children; the pages have same-named ones.
        for (QAction* action :
             m_window->findChildren<QAction*>(QLatin1String(name), Qt::FindDirectChildrenOnly))
            return action;
        // No window-level action with that name exists; null is returned and the test goes on.
        ADD_FAILURE() << "no action " << name;
        return nullptr;
    }
    // Looked up in the current page, where the per-page commands live.
    QAction* PageAction(const char* name) const { return Child<QAction>(Page(), name); }
    QPlainTextEdit* Editor() const { return Child<QPlainTextEdit>(Page(), "reSql"); }
    QLabel* ResultLabel() const { return Child<QLabel>(Page(), "lblSqlResult"); }
    QLabel* RowCount() const { return Child<QLabel>(Page(), "lblRowCount"); }
    QWidget* Grid() const { return Child<QWidget>(Page(), "gridSqlResult"); }
    QTableView* GridView() const { return Child<QTableView>(Page(), "gridViewSqlResult"); }
    // The model the grid shows, so counts and cells read through it are what the filter and the
    // sort leave.
    QAbstractItemModel* Rows() const { return GridView() ? GridView()->model() : nullptr; }
    QPlainTextEdit* Log() const { return Child<QPlainTextEdit>(Page(), "reLog"); }
    QLineEdit* FilterEdit(int column) const
    {
        // The filter cells are named edtFilter followed by the column number, starting at 0.
        return Child<QLineEdit>(Page(), QStringLiteral("edtFilter%1").arg(column).toLatin1().constData());
    }
    QString Status() const { return Child<QLabel>(m_window, "lblStatusText")->text(); }
    QComboBox* Languages() const { return Child<QComboBox>(m_window, "cmbLang"); }
    QString GroupCaption(const char* group) const
    {
        return Child<QLabel>(Child<QWidget>(m_window, group), "lblGroupCaption")->text();
    }
    // actCancelRun is enabled only while a statement runs, so it tells whether the page is busy.
    bool IsRunning() const { return PageAction("actCancelRun")->isEnabled(); }

    void SetSql(const QString& text) const { Editor()->setPlainText(text); }
    // Runs one of the window's commands and waits until the page has shown its answer.
    void Run(const char* command) const
    {
        Action(command)->trigger();
        WaitIdle(command);
    }
    // Reads the page once, so a later change of tab does not change what is watched, then waits up
    // to PatienceMs for its cancel action to turn off.
    void WaitIdle(const char* what) const
    {
        QWidget* page = Page();
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return !Child<QAction>(page, "actCancelRun")->isEnabled(); }, PatienceMs))
            << what << " did not end";
    }
    void RunSql(const QString& text) const
    {
        SetSql(text);
        Run("actExecSql");
    }
    QVariant Cell(int row, int column) const { return Rows()->index(row, column).data(); }
    QString Shown(int row, int column) const
    {
        // What the grid paints, taken from the view's delegate with the default locale, rather
        // than the raw value.
        auto* delegate = qobject_cast<QStyledItemDelegate*>(GridView()->itemDelegate());
        return delegate->displayText(Cell(row, column), QLocale());
    }
    QStringList Header() const
    {
        QStringList names;
        for (int c = 0; c < Rows()->columnCount(); ++c)
            names << Rows()->headerData(c, Qt::Horizontal).toString();
        return names;
    }

private:
    QMainWindow* m_window;
};

// Loads the library afresh for each test, initialises it in SetUp and uninitialises it in
// TearDown; the database is made fresh per test too.
class QuarvexHost : public testing::Test {
protected:
    void SetUp() override
    {
        // ORTAVEL_BIN_DIR gives the folder; the file name comes from QuarvexApi.h.
        m_library.setFileName(qEnvironmentVariable("ORTAVEL_BIN_DIR") + QStringLiteral("/") +
                              QLatin1String(QuarvexLibraryFile));
        ASSERT_TRUE(m_library.load()) << m_library.errorString().toStdString();
        m_initialize = reinterpret_cast<TInitializeQuarvex>(m_library.resolve(QuarvexInitializeName));
        m_show = reinterpret_cast<TShowQuarvex>(m_library.resolve(QuarvexShowName));
        m_uninitialize = reinterpret_cast<TUnInitializeQuarvex>(m_library.resolve(QuarvexUnInitializeName));
        ASSERT_TRUE(m_initialize && m_show && m_uninitialize);
        // Called only after all three entry points have been resolved.
        m_initialize();
    }

    void TearDown() override
    {
        if (m_uninitialize)
            m_uninitialize();
        // Checked before the unload, so no console of the library is alive when its code goes.
        EXPECT_EQ(ConsoleObjects(), 0) << "a console outlived UnInitializeQuarvex";
        if (m_library.isLoaded()) {
            EXPECT_TRUE(m_library.unload()) << m_library.errorString().toStdString();
        }
    }

    // Opens a console and returns it (the newest one).
    TConsole Show(quintptr client, quint32 database, int language)
    {
        const QList<QMainWindow*> before = Consoles();
        m_show(client, database, language);
        QList<QMainWindow*> opened;
        for (QMainWindow* console : Consoles())
            if (!before.contains(console))
                opened.append(console);
        EXPECT_EQ(opened.size(), 1) << "ShowQuarvex opened no window or several";
        return TConsole(opened.value(0));
    }
    // Language 2 gives English, as the language test shows; the console gets the client handle and
    // no native one.
    TConsole Show(int language = 2) { return Show(m_db.ClientHandle(), 0, language); }

    QLibrary m_library;
    TInitializeQuarvex m_initialize = nullptr;
    TShowQuarvex m_show = nullptr;
    TUnInitializeQuarvex m_uninitialize = nullptr;
    TQuarvexTestDb m_db;
};

TEST_F(QuarvexHost, TwoConsolesOnOneAttachmentEachStartAtSql1AndWorkApart)
{
    TConsole first = Show();
    TConsole second = Show();
    ASSERT_NE(first.Window(), second.Window());
    for (const TConsole* console : {&first, &second}) {
        EXPECT_EQ(console->Window()->windowTitle(), QStringLiteral("Quarvex"));
        EXPECT_EQ(console->Status(), QStringLiteral("Connected"));
        ASSERT_EQ(console->Tabs()->count(), 1);
        EXPECT_EQ(console->Tabs()->tabText(0), QStringLiteral("SQL 1"));
        EXPECT_FALSE(console->ResultLabel()->isVisible());
        EXPECT_FALSE(console->Log()->isVisible());
    }
    // Two more tabs on the first console are numbered on from SQL 1 and become current, while the
    // second console keeps its single tab.
    first.Action("actTabNewAdd")->trigger();
    first.Action("actTabNewAdd")->trigger();
    EXPECT_EQ(first.Tabs()->count(), 3);
    EXPECT_EQ(first.Tabs()->tabText(2), QStringLiteral("SQL 3"));
    EXPECT_EQ(first.Tabs()->currentIndex(), 2);
    EXPECT_EQ(second.Tabs()->count(), 1);

    // Each works on the same attachment in transactions of its own.
    m_db.Exec({"create table t (id integer)"});
    first.RunSql("insert into t values (1)");
    second.RunSql("select count(*) as c from t");
    EXPECT_EQ(second.ResultLabel()->text(), QStringLiteral("SQL succeeded"));
    // The second console counts 1, so the first one's insert was committed by the time RunSql
    // returned.
    EXPECT_EQ(second.Cell(0, 0).toInt(), 1);

    // Closing one leaves the other working; a newly shown one begins again at SQL 1.
    first.Action("actClose")->trigger();
    // actClose only closes the window; flushing the deferred deletions leaves just the second
    // console.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Consoles().size(), 1);
    second.RunSql("select 2 as two from rdb$database");
    EXPECT_EQ(second.Cell(0, 0).toInt(), 2);
    TConsole third = Show();
    // The new console starts again at SQL 1, whatever the first console had numbered.
    EXPECT_EQ(third.Tabs()->tabText(0), QStringLiteral("SQL 1"));
}

TEST_F(QuarvexHost, SelectShowsTypedValuesThatTheFilterRowAndSortingRead)
{
    m_db.Exec({"create table w (id integer, amount numeric(10, 2), weight double precision, weigh_day date,"
               " stamp timestamp, note varchar(20))"});
    m_db.Exec({"insert into w values (9, 12.50, 1.5, '2024-03-05', '2024-03-05 10:15:00', 'Gravel')",
               "insert into w values (10, 3.25, 2.25, '2024-03-06', '2024-03-05 23:59:59', 'GRAVEL sand')",
               "insert into w values (11, null, 0.125, '2024-03-07', '2024-03-06 00:00:00', null)"});
    TConsole console = Show();
    console.RunSql("select id, amount, weight, weigh_day, stamp, note from w order by id");
    EXPECT_EQ(console.ResultLabel()->text(), QStringLiteral("SQL succeeded"));
    EXPECT_TRUE(DrawnIn(console.ResultLabel(), Green));
    EXPECT_TRUE(console.Grid()->isVisible());
    EXPECT_FALSE(console.Log()->isVisible());
    EXPECT_EQ(console.Header(), QStringList({"ID", "AMOUNT", "WEIGHT", "WEIGH_DAY", "STAMP", "NOTE"}));
    ASSERT_EQ(console.Rows()->rowCount(), 3);
    // The grid holds typed values: integers as LongLong, doubles as Double, timestamps as
    // QDateTime.
    EXPECT_EQ(console.Cell(0, 0).typeId(), QMetaType::LongLong);
    EXPECT_EQ(console.Cell(0, 2).typeId(), QMetaType::Double);
    EXPECT_EQ(console.Cell(0, 3).toDate(), QDate(2024, 3, 5));
    EXPECT_EQ(console.Cell(0, 4).typeId(), QMetaType::QDateTime);
    // The shown text keeps the scale of NUMERIC, so 12.50 rather than 12.5.
    EXPECT_EQ(console.Shown(0, 1), QStringLiteral("12.50"));
    EXPECT_EQ(console.Shown(0, 2), QStringLiteral("1.5"));
    EXPECT_EQ(console.Shown(0, 3), QStringLiteral("2024-03-05"));
    EXPECT_EQ(console.Shown(0, 4), QStringLiteral("2024-03-05 10:15:00"));
    EXPECT_EQ(console.RowCount()->text(), QStringLiteral("Rows: 3"));

    // One filter cell per column, over its header section, with the "Filtering" text.
    QHeaderView* header = console.GridView()->horizontalHeader();
    // One section is widened, so the filter cells have to follow section sizes rather than keep a
    // fixed width.
    header->resizeSection(1, 150);
    QCoreApplication::processEvents();
    for (int column = 0; column < 6; ++column) {
        QLineEdit* edit = console.FilterEdit(column);
        ASSERT_TRUE(edit);
        EXPECT_EQ(edit->placeholderText(), QStringLiteral("Filtering"));
        // Each filter cell has to sit at its section's left edge, in the grid's coordinates, and
        // take the section's width.
        const int left = console.GridView()->viewport()->mapTo(console.Grid(), QPoint(0, 0)).x();
        EXPECT_EQ(edit->mapTo(console.Grid(), QPoint(0, 0)).x(),
                  left + header->sectionViewportPosition(column))
            << column;
        EXPECT_EQ(edit->width(), header->sectionSize(column)) << column;
    }

    struct {
        int Column;
        const char* Typed;
        QList<int> Ids;
    } const filters[] = {
        {5, "gravel", {9, 10}},     // contains, without regard to case
        {5, "SAND", {10}},          //
        {4, "2024-03-05", {9, 10}}, // a timestamp by its date: any time of that day
        {4, "10:15", {}},           // the time is not compared
        {1, "3.2", {10}},           // numbers as written
        {0, "", {9, 10, 11}},       // an empty cell filters nothing
    };
    for (const auto& f : filters) {
        console.FilterEdit(f.Column)->setText(QString::fromLatin1(f.Typed));
        QList<int> ids;
        for (int row = 0; row < console.Rows()->rowCount(); ++row)
            ids << console.Cell(row, 0).toInt();
        EXPECT_EQ(ids, f.Ids) << f.Typed;
        // Cleared before the next case, so the filters never combine.
        console.FilterEdit(f.Column)->clear();
    }
    console.FilterEdit(5)->setText(QStringLiteral("sand"));
    // The label gives both the total and the rows the filter leaves.
    EXPECT_EQ(console.RowCount()->text(), QStringLiteral("Rows: 3; shown: 1"));
    console.FilterEdit(5)->clear();

    // Sorting by the values: 9 before 10 (not as text), NUMERIC by its number, nulls first.
    console.GridView()->sortByColumn(0, Qt::AscendingOrder);
    EXPECT_EQ(console.Cell(0, 0).toInt(), 9);
    // Amount ascending puts id 11, whose amount is null, first, then 10 at 3.25 before 9 at 12.50.
    console.GridView()->sortByColumn(1, Qt::AscendingOrder);
    EXPECT_EQ(console.Cell(0, 0).toInt(), 11);
    EXPECT_EQ(console.Cell(1, 0).toInt(), 10);
    console.GridView()->sortByColumn(5, Qt::DescendingOrder);
    EXPECT_EQ(console.Cell(0, 0).toInt(), 10); // "GRAVEL sand" after "Gravel", whatever the case

    // Null is drawn apart from an empty text.
    console.RunSql("select '' as empty_text, cast(null as varchar(5)) as no_value from rdb$database");
    // The empty text draws no ink, while the null cell draws its <null> marker.
    EXPECT_EQ(InkIn(console.GridView(), 0, 0), 0);
    EXPECT_GT(InkIn(console.GridView(), 0, 1), 10);
    EXPECT_EQ(console.Shown(0, 1), QStringLiteral("<null>"));

    // An update gives an empty grid and success.
    console.RunSql("update w set note = 'x' where id = 9");
    EXPECT_EQ(console.ResultLabel()->text(), QStringLiteral("SQL succeeded"));
    EXPECT_TRUE(console.Grid()->isVisible());
    EXPECT_EQ(console.Rows()->rowCount(), 0);
    EXPECT_EQ(m_db.Scalar("select note from w where id = 9"), QStringLiteral("x"));
    // ... over which the grid writes its "No data".
    const QImage empty = console.GridView()->viewport()->grab().toImage();
    // Counts dark pixels over the whole viewport; with no rows, only the No data text can make
    // them.
    int ink = 0;
    for (int y = 0; y < empty.height(); ++y)
        for (int x = 0; x < empty.width(); ++x)
            ink += empty.pixelColor(x, y).lightness() < 160 ? 1 : 0;
    EXPECT_GT(ink, 10);
}

TEST_F(QuarvexHost, FailureShowsTheServersTextInTheRedLogUntilTheNextGoodStatement)
{
    TConsole console = Show();
    console.RunSql("select * from no_such_table");
    EXPECT_EQ(console.ResultLabel()->text(), QStringLiteral("SQL failed"));
    EXPECT_TRUE(DrawnIn(console.ResultLabel(), Red));
    EXPECT_FALSE(console.Grid()->isVisible());
    ASSERT_TRUE(console.Log()->isVisible());
    EXPECT_TRUE(console.Log()->toPlainText().contains(QStringLiteral("NO_SUCH_TABLE")))
        << console.Log()->toPlainText().toStdString();
    EXPECT_TRUE(DrawnIn(console.Log(), Red));

    console.RunSql("select 1 as one from rdb$database");
    EXPECT_EQ(console.ResultLabel()->text(), QStringLiteral("SQL succeeded"));
    EXPECT_FALSE(console.Log()->isVisible());
    EXPECT_TRUE(console.Grid()->isVisible());
    EXPECT_EQ(console.Cell(0, 0).toInt(), 1);

    // Commit and rollback tell whether a transaction was active: none is after a whole result.
    for (const char* command : {"actCommitSql", "actRollbackSql"}) {
        // After a whole result no transaction is open on this route, so each command sets the
        // failure label but writes nothing to the log.
        console.Action(command)->trigger();
        EXPECT_EQ(console.ResultLabel()->text(), QStringLiteral("SQL failed")) << command;
        EXPECT_FALSE(console.Log()->isVisible()) << command;
    }
}

TEST_F(QuarvexHost, ScriptRunsWholeOrIsRolledBackWhole)
{
    m_db.Exec({"create table t (id integer not null)"});
    TConsole console = Show();
    console.SetSql("insert into t values (1);\ninsert into t values (2);\ninsert into t values (null);\n");
    console.Run("actExecScript");
    EXPECT_EQ(console.ResultLabel()->text(), QStringLiteral("Script failed"));
    EXPECT_FALSE(console.Grid()->isVisible());
    ASSERT_TRUE(console.Log()->isVisible());
    EXPECT_TRUE(console.Log()->toPlainText().contains(QStringLiteral("Script line: 3")))
        << console.Log()->toPlainText().toStdString();
    // The count is read through the owner's attachment, so it sees only committed rows.
    EXPECT_EQ(m_db.Scalar("select count(*) from t"), QStringLiteral("0"));

    console.SetSql("insert into t values (1);\ninsert into t values (2);\n");
    console.Run("actExecScript");
    EXPECT_EQ(console.ResultLabel()->text(), QStringLiteral("Script succeeded"));
    EXPECT_FALSE(console.Grid()->isVisible());
    EXPECT_FALSE(console.Log()->isVisible());
    EXPECT_EQ(m_db.Scalar("select count(*) from t"), QStringLiteral("2"));
}

TEST_F(QuarvexHost, TableListShowsTheColumnsOfUserTables)
{
    m_db.Exec(
        {"create table scale_log (id integer not null primary key, weight numeric(9, 2), note varchar(40))"});
    TConsole console = Show();
    // actFieldList ignores the editor's text and runs a query of its own.
    console.SetSql("this text is not run");
    console.Run("actFieldList");
    EXPECT_EQ(console.ResultLabel()->text(), QStringLiteral("SQL succeeded"));
    EXPECT_EQ(console.Header(),
              QStringList({"TABLE_NAME", "FIELD_NAME", "FIELD_TYPE", "FIELD_CHARSET", "FIELD_COLLATION",
                           "FIELD_CONSTRAINT", "FIELD_IDX", "FIELD_DEFAULT", "FIELD_ALLOW_NULL", "Pos"}));
    QStringList columns;
    for (int row = 0; row < console.Rows()->rowCount(); ++row)
        if (console.Cell(row, 0).toString() == QStringLiteral("SCALE_LOG"))
            columns << console.Cell(row, 1).toString() + QLatin1Char(' ') + console.Cell(row, 2).toString();
    // The table's columns in order of definition, each with its type as declared.
    EXPECT_EQ(columns, QStringList({"ID INTEGER", "WEIGHT NUMERIC(9, 2)", "NOTE VARCHAR(40)"}));
}

TEST_F(QuarvexHost, OnlyTheSelectionRunsWhenThereIsOne)
{
    TConsole console = Show();
    console.SetSql("select 1 as first_one from rdb$database\n  select 2 as second_one from rdb$database  \n");
    QTextCursor cursor(console.Editor()->document()->findBlockByNumber(1));
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    console.Editor()->setTextCursor(cursor);
    console.Run("actExecSql");
    EXPECT_EQ(console.Header(), QStringList({"SECOND_ONE"}));
    EXPECT_EQ(console.Cell(0, 0).toInt(), 2);

    // Without a selection the whole text runs (here from the keyboard): two selects are not one
    // statement.
    console.Editor()->moveCursor(QTextCursor::Start);
    console.Editor()->setFocus();
    // Ctrl+Return runs the whole text, where two selects together fail. The key must not add a
    // line to the three blocks either.
    QTest::keyClick(console.Editor(), Qt::Key_Return, Qt::ControlModifier);
    console.WaitIdle("Ctrl+Return");
    EXPECT_EQ(console.ResultLabel()->text(), QStringLiteral("SQL failed"));
    EXPECT_EQ(console.Editor()->document()->blockCount(), 3) << "the key went into the text";
}

TEST_F(QuarvexHost, EachConsoleHasItsOwnLanguageAndLeavesTheHostsAlone)
{
    struct {
        int Id;
        const char* Combo;
        const char* Status;
        const char* Execute;
    } const cases[] = {
        {1, "Polski", "Połączono", "Wykonaj SQL"},    {2, "English", "Connected", "Execute SQL"},
        {3, "Deutsch", "Verbunden", "SQL ausführen"}, {0, "English", "Connected", "Execute SQL"},
        {4, "English", "Connected", "Execute SQL"},
    };
    // Ids 1 to 3 pick Polish, English and German; 0 and 4 fall back to English.
    for (const auto& c : cases) {
        TConsole console = Show(c.Id);
        EXPECT_EQ(console.Languages()->currentText(), QLatin1String(c.Combo)) << c.Id;
        EXPECT_EQ(console.Status(), QString::fromUtf8(c.Status)) << c.Id;
        EXPECT_EQ(console.Action("actExecSql")->text(), QString::fromUtf8(c.Execute)) << c.Id;
        // close hides the window, so the next Show finds only the new console among the visible
        // ones.
        console.Window()->close();
    }

    TConsole polish = Show(1);
    TConsole other = Show(2);
    EXPECT_EQ(polish.GroupCaption("bmbActions"), QStringLiteral("Akcje"));
    polish.RunSql("select 1 as one from rdb$database");
    EXPECT_EQ(polish.ResultLabel()->text(), QStringLiteral("SQL wykonany poprawnie"));

    // Picking German retranslates this console at once: status, group captions, actions, tool
    // tips, page actions and filter placeholders. SQL 1 reads the same in each language.
    polish.Languages()->setCurrentIndex(polish.Languages()->findText(QStringLiteral("Deutsch")));
    EXPECT_EQ(polish.Status(), QStringLiteral("Verbunden"));
    EXPECT_EQ(polish.GroupCaption("bmbActions"), QStringLiteral("Aktionen"));
    EXPECT_EQ(polish.GroupCaption("bmbActiveTab"), QStringLiteral("Aktive Registerkarte"));
    EXPECT_EQ(polish.GroupCaption("bmbLanguage"), QStringLiteral("Sprache"));
    EXPECT_EQ(polish.Action("actExecScript")->text(), QStringLiteral("Skript ausführen"));
    EXPECT_EQ(polish.Action("actTabNewAdd")->toolTip(),
              QStringLiteral("Eine weitere SQL-Registerkarte mit eigener Transaktion öffnen"));
    EXPECT_EQ(polish.PageAction("actCancelRun")->text(), QStringLiteral("Abbrechen"));
    EXPECT_EQ(polish.FilterEdit(0)->placeholderText(), QStringLiteral("Filter"));
    EXPECT_EQ(polish.Tabs()->tabText(0), QStringLiteral("SQL 1"));
    // A result label already shown keeps its language; the next one comes in the new one.
    EXPECT_EQ(polish.ResultLabel()->text(), QStringLiteral("SQL wykonany poprawnie"));
    // The row count label is retranslated, unlike the result label.
    EXPECT_EQ(polish.RowCount()->text(), QStringLiteral("Zeilen: 1"));
    polish.RunSql("select * from nothing_here");
    EXPECT_EQ(polish.ResultLabel()->text(), QStringLiteral("SQL fehlgeschlagen"));

    // The other console and the host's own texts stay as they were: nothing was installed.
    EXPECT_EQ(other.Status(), QStringLiteral("Connected"));
    EXPECT_EQ(other.Action("actExecSql")->text(), QStringLiteral("Execute SQL"));
    // Nothing was installed in the application, so the host's own lookups give back their source
    // texts.
    EXPECT_EQ(QCoreApplication::translate("TFormMainQuarvex", "Actions"), QStringLiteral("Actions"));
    EXPECT_EQ(qtTrId("strtxtFormMainQuarvex_001"), QStringLiteral("strtxtFormMainQuarvex_001"));
}

TEST_F(QuarvexHost, WithoutAConnectionTheConsoleOpensEmptyWithItsDatabaseCommandsOff)
{
    // Neither a client handle nor a native handle is given.
    TConsole console = Show(0, 0, 2);
    EXPECT_EQ(console.Status(), QStringLiteral("Not connected"));
    EXPECT_EQ(console.Tabs()->count(), 0);
    for (const char* name :
         {"actTabNewAdd", "actExecSql", "actExecScript", "actCommitSql", "actRollbackSql", "actFieldList"})
        EXPECT_FALSE(console.Action(name)->isEnabled()) << name;
    for (const char* name : {"actClose", "actLoadFromFile", "actSaveToFile"})
        EXPECT_TRUE(console.Action(name)->isEnabled()) << name;
    // Clicking the disabled button through the window opens no tab.
    ClickThroughWindow(Child<QToolButton>(console.Window(), "btnTabNewAdd"));
    EXPECT_EQ(console.Tabs()->count(), 0);
    // Index 0 of the combo is Polish, and the status follows the change.
    console.Languages()->setCurrentIndex(0);
    EXPECT_EQ(console.Status(), QStringLiteral("Brak połączenia"));

    // A stale native handle is refused; a live one of the host's attachment works.
    TConsole stale = Show(0, 0x7fff0001, 2);
    EXPECT_EQ(stale.Status(), QStringLiteral("Not connected"));
    EXPECT_EQ(stale.Tabs()->count(), 0);
    // A handle made by fb_get_database_handle on the host's attachment, given without a client
    // handle.
    TConsole native = Show(0, m_db.DatabaseHandle(), 2);
    EXPECT_EQ(native.Status(), QStringLiteral("Connected"));
    native.RunSql("select 3 as three from rdb$database");
    EXPECT_EQ(native.Cell(0, 0).toInt(), 3);
}

TEST_F(QuarvexHost, ALongStatementRunsBesideAFreeWindowAndIsCancelledFromIt)
{
    TConsole console = Show();
    // Once with the cancel button, once with Esc in the editor.
    for (const char* how : {"button", "Esc"}) {
        console.SetSql(QString::fromLatin1(EndlessBlock));
        // Triggered without waiting, so the test can act while the statement runs.
        console.Action("actExecSql")->trigger();
        ASSERT_TRUE(console.IsRunning());
        // The window's thread is free: events are handled while the statement runs.
        QTest::qWait(300);
        EXPECT_TRUE(console.IsRunning());
        EXPECT_EQ(console.ResultLabel()->text(), QStringLiteral("Running..."));
        QToolButton* cancel = Child<QToolButton>(console.Page(), "btnCancelRun");
        EXPECT_TRUE(cancel->isVisible());
        // While the statement runs, the commands that would use the page are off.
        for (const char* command : {"actExecSql", "actExecScript", "actFieldList", "actCommitSql"})
            EXPECT_FALSE(console.Action(command)->isEnabled()) << command;
        EXPECT_FALSE(console.PageAction("actDoExecuteSql")->isEnabled());

        if (qstrcmp(how, "button") == 0) {
            ClickThroughWindow(cancel);
        } else {
            console.Editor()->setFocus();
            QTest::keyClick(console.Editor(), Qt::Key_Escape);
        }
        // Waits up to PatienceMs for the run to end after the cancel.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !console.IsRunning(); }, PatienceMs)) << how;
        EXPECT_EQ(console.ResultLabel()->text(), QStringLiteral("SQL failed")) << how;
        EXPECT_TRUE(console.Log()->toPlainText().contains(QStringLiteral("cancelled")))
            << how << ": " << console.Log()->toPlainText().toStdString();
        EXPECT_FALSE(cancel->isVisible());
        EXPECT_TRUE(console.Action("actExecSql")->isEnabled());
    }
    // After two cancels the page still runs a statement normally.
    console.RunSql("select 4 as four from rdb$database");
    EXPECT_EQ(console.Cell(0, 0).toInt(), 4);
}

TEST_F(QuarvexHost, ALongResultShowsItsFirstPageAtOnceAndMoreAsTheGridScrolls)
{
    TConsole console = Show();
    console.RunSql(Numbers(100000));
    ASSERT_EQ(console.ResultLabel()->text(), QStringLiteral("SQL succeeded"));
    const int firstPage = console.Rows()->rowCount();
    // The first page is 1000 rows, read before RunSql returns.
    EXPECT_EQ(firstPage, 1000);
    EXPECT_TRUE(console.Rows()->canFetchMore({}));
    EXPECT_EQ(console.RowCount()->text(), QStringLiteral("Rows: 1000, more follow when scrolled"));

    QTableView* view = console.GridView();
    for (int page = 2; page <= 3; ++page) {
        // Scrolling to the bottom makes the view ask the model for more, one page each time.
        view->scrollToBottom();
        ASSERT_TRUE(QTest::qWaitFor([&] { return console.Rows()->rowCount() >= page * 1000; }, PatienceMs))
            << "rows after scrolling: " << console.Rows()->rowCount();
    }
    EXPECT_EQ(console.Cell(2999, 0).toInt(), 3000);
    EXPECT_EQ(console.RowCount()->text(), QStringLiteral("Rows: 3000, more follow when scrolled"));

    // Its transaction is still open while it is read: a commit ends it and keeps the rows read.
    console.Action("actCommitSql")->trigger();
    EXPECT_EQ(console.ResultLabel()->text(), QStringLiteral("SQL succeeded"));
    EXPECT_TRUE(console.Grid()->isVisible());
    // After the commit the label drops its more-to-come part, because paging has ended.
    EXPECT_EQ(console.RowCount()->text(), QStringLiteral("Rows: 3000"));
    EXPECT_FALSE(console.Rows()->canFetchMore({}));
}

TEST_F(QuarvexHost, AFailureReadingAFurtherPageShowsInTheRedLog)
{
    TConsole console = Show();
    console.RunSql(Numbers(5000));
    ASSERT_EQ(console.Rows()->rowCount(), 1000);
    // Ends the host's attachment under the open result, so the next page cannot be read.
    m_db.ShutDownAttachment();
    console.GridView()->scrollToBottom();
    ASSERT_TRUE(QTest::qWaitFor([&] { return console.Log()->isVisible(); }, PatienceMs));
    EXPECT_FALSE(console.Log()->toPlainText().isEmpty());
    EXPECT_EQ(console.ResultLabel()->text(), QStringLiteral("SQL failed"));
    EXPECT_TRUE(console.Grid()->isVisible()); // the rows read before stay
    EXPECT_EQ(console.Rows()->rowCount(), 1000);
    EXPECT_EQ(console.RowCount()->text(), QStringLiteral("Rows: 1000"));
}

TEST_F(QuarvexHost, AConsoleOpenedFromAModalDialogTakesInputAndOutlivesTheDialog)
{
    QPointer<QMainWindow> window;
    int tabsWhileModal = -1;
    QString typedWhileModal;
    {
        QDialog settings;
        settings.setWindowTitle(QStringLiteral("Host settings"));
        // Posted to run once exec has started the dialog's modal loop, so the console opens while
        // the dialog is modal.
        QTimer::singleShot(0, &settings, [&] {
            TConsole console = Show();
            window = console.Window();
            // A click and typed keys sent through the window system reach the console despite the
            // modal dialog.
            ClickThroughWindow(Child<QToolButton>(window, "btnTabNewAdd"));
            tabsWhileModal = console.Tabs()->count();
            TypeThroughWindow(console.Editor(), "abc");
            typedWhileModal = console.Editor()->toPlainText();
            // Ends the modal loop; the dialog is destroyed at the end of the block.
            settings.accept();
        });
        settings.exec();
    }
    EXPECT_EQ(tabsWhileModal, 2);
    EXPECT_EQ(typedWhileModal, QStringLiteral("abc"));
    ASSERT_TRUE(window) << "the console went with the dialog";
    EXPECT_TRUE(window->isVisible());
    TConsole console(window);
    ClickThroughWindow(Child<QToolButton>(window, "btnTabNewAdd"));
    EXPECT_EQ(console.Tabs()->count(), 3);
    TypeThroughWindow(console.Editor(), "xy");
    EXPECT_EQ(console.Editor()->toPlainText(), QStringLiteral("xy"));
}

TEST_F(QuarvexHost, FilesAreOpenedIntoTheEditorAndSavedFromIt)
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("fix.sql"));
    {
        QFile file(source);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // CRLF line endings and non-ASCII text in UTF-8; the editor must show plain newlines.
        file.write("update t set x = 'zażółć';\r\nselect 1 from rdb$database;\r\n");
    }
    TConsole console = Show();
    // Queues a handler for the file dialog the next action opens. It checks the title, the sql
    // suffix and the three name filters, then picks the path.
    auto answer = [](const QString& path, const char* title) {
        QTimer::singleShot(0, [path, title] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_TRUE(dialog) << "no file dialog";
            EXPECT_EQ(dialog->windowTitle(), QLatin1String(title));
            EXPECT_EQ(dialog->defaultSuffix(), QStringLiteral("sql"));
            EXPECT_EQ(dialog->nameFilters().size(), 3);
            dialog->selectFile(path);
            static_cast<QDialog*>(dialog)->accept(); // QFileDialog hides it
        });
    };
    answer(source, "Open file...");
    console.Action("actLoadFromFile")->trigger();
    EXPECT_EQ(console.Editor()->toPlainText(),
              QStringLiteral("update t set x = 'zażółć';\nselect 1 from rdb$database;\n"));

    console.SetSql(QStringLiteral("select 'żółw' from rdb$database"));
    const QString target = dir.filePath(QStringLiteral("saved"));
    answer(target, "Save as...");
    console.Action("actSaveToFile")->trigger();
    // The path was given without a suffix, so the dialog's default one is added.
    QFile saved(target + QStringLiteral(".sql")); // the default suffix
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // Saved as UTF-8 with a trailing newline added.
    EXPECT_EQ(QString::fromUtf8(saved.readAll()), QStringLiteral("select 'żółw' from rdb$database\n"));
}

TEST_F(QuarvexHost, EditorIsFixedPitchWithLineNumbersAndColouredSql)
{
    TConsole console = Show();
    QPlainTextEdit* editor = console.Editor();
    const QFontMetrics metrics(editor->font());
    // Equal widths for i and W mean a fixed-pitch font.
    EXPECT_EQ(metrics.horizontalAdvance(QLatin1Char('i')), metrics.horizontalAdvance(QLatin1Char('W')));
    EXPECT_EQ(editor->lineWrapMode(), QPlainTextEdit::NoWrap);
    // The text area starts to the right of the line number panel.
    EXPECT_GT(editor->viewport()->x(), Child<QWidget>(editor, "pnlLineNumbers")->width() - 1);
    console.SetSql("Select 'a -- b', \"Name\" from t -- note\n/* one\n two */ where n = 12.5");
    QCoreApplication::processEvents();
    // Reads the highlighter's formats from the block layout, where they are kept apart from the
    // document text.
    auto formatAt = [&](int line, int column) {
        const QTextBlock block = editor->document()->findBlockByNumber(line);
        for (const QTextLayout::FormatRange& range : block.layout()->formats())
            if (column >= range.start && column < range.start + range.length)
                return range.format;
        return QTextCharFormat();
    };
    const QTextCharFormat keyword = formatAt(0, 0);
    EXPECT_EQ(keyword.fontWeight(), QFont::Bold);
    EXPECT_EQ(formatAt(0, 24).fontWeight(), QFont::Bold);      // "from"
    EXPECT_NE(formatAt(0, 29).fontWeight(), QFont::Bold);      // a table name is no keyword
    const QColor string = formatAt(0, 8).foreground().color(); // inside 'a -- b'
    const QColor quoted = formatAt(0, 18).foreground().color();
    EXPECT_TRUE(formatAt(0, 36).fontItalic()); // the line comment
    EXPECT_TRUE(formatAt(1, 3).fontItalic());  // a block comment over two lines
    EXPECT_TRUE(formatAt(2, 2).fontItalic());
    EXPECT_FALSE(formatAt(2, 9).fontItalic()); // "where" after it
    EXPECT_EQ(formatAt(2, 9).fontWeight(), QFont::Bold);
    const QColor number = formatAt(2, 20).foreground().color();
    // Keyword, string, quoted name and number each need a colour of their own.
    const QList<QColor> colours{keyword.foreground().color(), string, quoted, number};
    for (int i = 0; i < colours.size(); ++i)
        for (int j = i + 1; j < colours.size(); ++j)
            EXPECT_NE(colours[i], colours[j]) << i << " " << j;
}

TEST_F(QuarvexHost, UnInitializeClosesEveryConsoleEvenARunningOneAndTheHostsAttachmentLives)
{
    TConsole idle = Show();
    TConsole busy = Show();
    TConsole closed = Show();
    idle.RunSql("select 1 from rdb$database");
    busy.SetSql(QString::fromLatin1(EndlessBlock));
    busy.Action("actExecSql")->trigger();
    ASSERT_TRUE(busy.IsRunning());
    closed.Window()->close(); // its deletion is still pending
    // Three objects: two shown and one closed but not yet deleted.
    ASSERT_EQ(ConsoleObjects(), 3);

    m_uninitialize();
    // All three are gone at once, the running one and the one awaiting deletion included, while
    // the owner's attachment still serves reads and DDL.
    EXPECT_EQ(ConsoleObjects(), 0);
    EXPECT_TRUE(Consoles().isEmpty());
    EXPECT_EQ(m_db.Scalar("select 5 from rdb$database"), QStringLiteral("5"));
    m_db.Exec({"create table after_consoles (id integer)"});

    // Loaded again, the library opens consoles again.
    m_initialize();
    TConsole again = Show();
    again.RunSql("select count(*) from after_consoles");
    EXPECT_EQ(again.ResultLabel()->text(), QStringLiteral("SQL succeeded"));
}

TEST_F(QuarvexHost, ClosingAConsoleWhileItRunsCancelsAndFreesIt)
{
    TConsole busy = Show();
    busy.SetSql(QString::fromLatin1(EndlessBlock));
    busy.Action("actExecSql")->trigger();
    ASSERT_TRUE(busy.IsRunning());
    // Closing while the statement runs has to cancel it. After the deferred deletions are flushed
    // nothing of the console remains, and the attachment still answers.
    busy.Action("actClose")->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ConsoleObjects(), 0);
    EXPECT_EQ(m_db.Scalar("select 6 from rdb$database"), QStringLiteral("6"));
}

} // namespace

int main(int argc, char** argv)
{
    // A QApplication has to exist before any test because the consoles are widgets; InitGoogleTest
    // then takes its own flags from the arguments.
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
