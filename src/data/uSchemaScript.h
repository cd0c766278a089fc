#pragma once
#include <QList>
#include <QString>

class TConnectionFb;
class TFbTransaction;

// The scripts of db/ (the base scripts and the upgrade steps) as set-up and upgrade run them. The
// SQL console reads scripts as they are typed (a last statement may go without its terminator,
// COMMIT and ROLLBACK are its own) with its own runner in quarvex/, which links nothing of ours.

// One statement of a script, with the line it starts on (for messages).
struct TSchemaStatement {
    QString Text;
    int Line = 0;
};

// Cuts an SQL script into statements the way the command-line tool of the engine reads it:
// "--" and "/* */" comments, quoted strings and identifiers, the terminator ";" and the
// "SET TERM" command that changes it (procedure bodies contain ";"). SET TERM is consumed here.
// Text after the last terminator that is more than blanks and comments is an error: a script
// cut short must not run half.
class TSchemaScriptSplitter {
public:
    static QList<TSchemaStatement> Split(const QString& script, QString* error = nullptr);
};

// Runs a script statement by statement, each committed on its own (schema changes must be
// committed before later statements use them). COMMIT is accepted; SET SQL DIALECT, SET NAMES
// and SET AUTODDL are ignored; any other SET is an error. Raises EDatabaseError with the script
// name and line of the failing statement.
class TSchemaScriptRunner {
public:
    static void Run(TConnectionFb& connection, const QString& script, const QString& scriptName);
    // Every statement in the one transaction given, which the caller commits or rolls back: all
    // of the script or nothing. COMMIT is an error here. The engine applies new tables at commit,
    // so the script may define them but not yet write rows into them.
    static void RunInTransaction(TFbTransaction& transaction, const QString& script,
                                 const QString& scriptName);
};
