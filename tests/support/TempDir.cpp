/*
 * Provides test-folder helpers that report problems as gtest expectations rather than throwing, so
 * the test goes on and fails at its end.
 */
#include "TempDir.h"

#include <QFile>
#include <gtest/gtest.h>

TTestDir::TTestDir()
{
    EXPECT_TRUE(m_dir.isValid()) << m_dir.errorString().toStdString();
}

QString TTestDir::WriteFile(const QString& name, const QByteArray& content) const
{
    QFile file(File(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
    file.write(content);
    return file.fileName();
}

QByteArray TTestDir::ReadFile(const QString& name) const
{
    QFile file(File(name));
    // A missing or unreadable file reads as empty.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}
