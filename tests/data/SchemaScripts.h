#pragma once
// Script folders for the tests of schema versions: the base scripts of db/ (version 1) with
// upgrade steps of tests/data/fixtures/schema.
#include "TestDatabase.h"
#include "data/uDbSchema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

inline QString SchemaFixture(const QString& step)
{
    return qEnvironmentVariable("ORTAVEL_SOURCE_DIR") + QStringLiteral("/tests/data/fixtures/schema/") + step;
}

// The folder dir/name: the base scripts and the given steps as its upgrade/ steps.
inline QString SchemaScripts(const QTemporaryDir& dir, const QString& name, const QStringList& steps)
{
    const QString folder = dir.filePath(name);
    QDir().mkpath(folder + QStringLiteral("/upgrade"));
    for (const QString& base : TDbSchema::ScriptFiles(TTestDatabase::ScriptFolder()))
        QFile::copy(base, QDir(folder).filePath(QFileInfo(base).fileName()));
    for (const QString& step : steps)
        QFile::copy(step, QDir(folder + QStringLiteral("/upgrade")).filePath(QFileInfo(step).fileName()));
    return folder;
}
