/*
 * Supplies English message texts to tests through a QTranslator that answers from a fixed table
 * keyed by the source text, ignoring the context. Install creates the application object and the
 * translator once, and registers the translator. A key missing from the table yields a null
 * string, which Qt takes as no translation, so tr then returns the key itself.
 */
#pragma once
// The English texts of the messages these tests check, as the message catalogue gives them, so a
// test sees what the operator reads (with names filled in) rather than a bare key.
#include <QCoreApplication>
#include <QHash>
#include <QTranslator>

class TEnglishTexts : public QTranslator {
public:
    // Reports the translator as holding texts, because it loads no file and would otherwise count
    // as empty.
    bool isEmpty() const override { return false; }
    // Context, disambiguation and plural count are ignored; only the source text selects the
    // message.
    QString translate(const char*, const char* sourceText, const char* = nullptr, int = -1) const override
    {
        // The table is built on the first call. The "%s" markers stay in place for the calling
        // code to fill in.
        static const QHash<QByteArray, QString> texts{
            {"strtxtDeactivationMessage001",
             "Elements being deleted are linked to database - deleting refused! "
             "Elements have been deactivated."},
            {"strtxtDeleteMessage001", "Select element which you want to delete"},
            {"strtxtManagerAccessGroup001", "No name for element type!"},
            {"strtxtManagerAccessGroup002", "Default group deleting not possible."},
            {"strtxtManagerAccessGroup003", "Default group element deleting not possible."},
            {"strtxtManagerAccessGroup004", "You have no access to delete selected element."},
            {"strtxtManagerAccessGroup005", "You have no access to edit selected group."},
            {"strtxtManagerAccessGroup006", "You have no access to edit selected element."},
            {"strtxtManagerAccessGroup009",
             "To add element to chosen group expand and select elements list."},
            {"strtxtManagerAccessGroup010", "Select element which you want to delete."},
            {"strtxtManagerDictionaries001", "Adding element to this dictionary not possible!"},
            {"strtxtManagerDictionaries003", "Default dictionary deleting not possible!"},
            {"strtxtManagerDictionaries004", "Default dictionary element deleting not possible!"},
            {"strtxtManagerDictionaries005", "There is no name for dictionary!"},
            {"strtxtManagerDictionaries006", "There is no name for dictionary element!"},
            {"strtxtManagerDictionaries007",
             "To add element to chosen dictionary expand and select elements list."},
            {"strtxtManagerUsers001", "Default user deleting not possible!"},
            {"strtxtManagerUsers002", "No surname for user!"},
            {"strtxtManagerUsers003", "No first name for user!"},
            {"strtxtManagerUsers004", "No login for user!"},
            {"strtxtManagerUsers005", "No password for user!"},
            {"strtxtNoDatabaseConnection", "No connection to the database!"},
            {"strtxtPasswordChange001", "The current password is incorrect!"},
            {"strtxtPasswordChange002", "Type the new password!"},
            {"strtxtPasswordChange003", "The new password and its repetition differ!"},
            {"strtxtPasswordChange004", "Your password has been changed."},
            {"strtxtPasswordChange005", "Nobody is logged in."},
            {"strtxtServiceAccessGroup001", "Group named %s already exists in database!"},
            {"strtxtServiceDictionary001", "Dictionary named %s already exists in database!"},
            {"strtxtServiceDictionary002", "Dictionary element named %s already exists in database!"},
            {"strtxtServiceSerializeDb001", "Template %s exists. Correct the name."},
            {"strtxtServiceUser001", "User's login does not exist in database!"},
            {"strtxtServiceUser002", "Incorrect password!"},
            {"strtxtServiceUser003", "User is inactive!"},
            {"strtxtServiceUser004", "User's login %s already exists in database!"},
            {"strtxtServiceUser005", "The login or the password is not correct."},
            {"strtxtManagerUsers006", "The password and its repetition differ!"},
        };
        // A missing key returns a null QString, letting Qt fall back to the source text.
        return texts.value(QByteArray(sourceText));
    }

    // Once per test program: an application object to hold the translator.
    static void Install()
    {
        // argc and argv are static because the application object keeps them for its whole
        // lifetime, and argv needs writable strings.
        static int argc = 1;
        static char name[] = "test";
        static char* argv[] = {name, nullptr};
        // Being static, the application object and the translator are created on the first Install
        // only, and later calls do nothing.
        static QCoreApplication app(argc, argv);
        static TEnglishTexts texts;
        // The static initialiser runs the installation exactly once; its result is not checked.
        static const bool installed = QCoreApplication::installTranslator(&texts);
        Q_UNUSED(installed);
    }
};
