#pragma once
// Reads a translation catalogue (.ts) the way the catalogue checks compare them.
#include <QFile>
#include <QMap>
#include <QString>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

// One text of a .ts file. Messages are keyed by their id, captions by "context|source".
struct TTsText {
    QString Context;
    QString Source;
    QString Translation;
    bool Finished = true;
    bool IsMessage = false;
};

inline QMap<QString, TTsText> ReadTs(const QString& path)
{
    QMap<QString, TTsText> texts;
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    QString context;
    QString id;
    TTsText text;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (xml.name() == QLatin1String("message")) {
                id = xml.attributes().value(QLatin1String("id")).toString();
                text = TTsText{context, {}, {}, true, !id.isEmpty()};
            } else if (xml.name() == QLatin1String("source")) {
                text.Source = xml.readElementText();
            } else if (xml.name() == QLatin1String("translation")) {
                text.Finished = xml.attributes().value(QLatin1String("type")).isEmpty();
                text.Translation = xml.readElementText();
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            texts.insert(text.IsMessage ? id : context + QLatin1Char('|') + text.Source, text);
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return texts;
}
