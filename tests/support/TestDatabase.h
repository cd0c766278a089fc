#pragma once
#include "data/uConnectionFb.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

// A fresh database made from db/ in a temporary folder through the embedded engine, open and
// removed with the object. Every test that needs a database makes its own:
//     TTestDatabase db;
//     TFbTransaction transaction(db.Connection());
class TTestDatabase {
public:
    TTestDatabase();
    ~TTestDatabase();

    TConnectionFb& Connection() { return *m_connection; }
    TDbLocation Location() const;
    QString Path() const { return m_dir.filePath(QStringLiteral("test.fdb")); }
    QString Folder() const { return m_dir.path(); }
    // The scripts of the source tree.
    static QString ScriptFolder();

private:
    QTemporaryDir m_dir;
    std::unique_ptr<TConnectionFb> m_connection;
};
