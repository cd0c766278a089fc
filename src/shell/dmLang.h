#pragma once
#include <QObject>
#include <QString>

#include <memory>
#include <vector>

class QTranslator;

// The language dispatcher: installs the translators of one language on the application, so that
// qtTrId() message texts, tr() captions and Qt's own dialog texts all follow it, and announces
// the change. A text missing from the language falls back to Polish, then to English; a message
// id that no language knows is shown as the id itself, never as an empty text.
class TdmLang : public QObject {
    Q_OBJECT
public:
    // catalogueFolder holds ortavel_<code>.qm (messages) and ortavel_captions_<code>.qm; the
    // catalogue embedded in the program is the default.
    explicit TdmLang(QObject* parent = nullptr, const QString& catalogueFolder = QStringLiteral(":/i18n/"));
    ~TdmLang() override;

    // Activates language 1..3; any other id activates the default language (Polish). Returns
    // the language now active. Emits LanguageChanged when the language changed.
    int SetActiveLanguage(int id);
    int ActiveLanguage() const { return m_active; }

Q_SIGNALS:
    void LanguageChanged(int id);

private:
    void Install(const QString& folder, const QString& fileName);
    void InstallQtTranslations(const QString& code);
    void RemoveTranslators();

    QString m_catalogueFolder;
    std::vector<std::unique_ptr<QTranslator>> m_translators;
    int m_active = 0;
};
