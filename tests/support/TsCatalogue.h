#pragma once
// Reads translation catalogues (.ts) and checks them the way both catalogue tests compare them.
#include <QFile>
#include <QMap>
#include <QRegularExpression>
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

// The catalogues' languages in the order of their language ids (1 Polish, 2 English, 3 German).
inline const char* const TsCodes[] = {"pl", "en", "de"};

// The placeholders of a text, in order: %1, %L1, %n and printf-style ones.
inline QStringList TsPlaceholders(const QString& text)
{
    static const QRegularExpression pattern(
        QStringLiteral(R"(%(?:L?\d+|n|[-+ 0#]*\d*(?:\.\d+)?[sdiufxXc]))"));
    QStringList found;
    for (auto it = pattern.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    return found;
}

// Every text of any of the three catalogues (in TsCodes order) is in all three, finished, not
// empty, with its source's placeholders and the same English source.
inline void ExpectEveryTextInEveryLanguage(const QMap<QString, TTsText> (&files)[3])
{
    QStringList all;
    for (const auto& file : files)
        all << file.keys();
    all.removeDuplicates();
    for (const QString& key : all) {
        for (int i = 0; i < 3; ++i) {
            const std::string where = key.toStdString() + " in " + TsCodes[i];
            ASSERT_TRUE(files[i].contains(key)) << where << ": missing";
            const TTsText& text = files[i][key];
            EXPECT_TRUE(text.Finished) << where << ": unfinished";
            EXPECT_FALSE(text.Translation.trimmed().isEmpty()) << where << ": empty";
            EXPECT_EQ(TsPlaceholders(text.Translation), TsPlaceholders(text.Source))
                << where << ": placeholders";
            EXPECT_EQ(text.Source, files[0][key].Source) << where << ": another English source";
        }
    }
}
