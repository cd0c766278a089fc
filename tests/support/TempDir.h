#pragma once
#include <QString>
#include <QTemporaryDir>

// A temporary folder for one test; removed with the object.
class TTestDir {
public:
    TTestDir();
    QString Path() const { return m_dir.path(); }
    QString File(const QString& name) const { return m_dir.filePath(name); }
    QString WriteFile(const QString& name, const QByteArray& content) const;
    QByteArray ReadFile(const QString& name) const;

private:
    QTemporaryDir m_dir;
};
