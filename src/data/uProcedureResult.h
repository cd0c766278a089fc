#pragma once
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <initializer_list>
#include <optional>

class TFbQuery;

// The STATUS values a caller takes as written (1 inserted, 2 updated, 3 deleted, 4 deactivated).
class TStatusSet {
public:
    constexpr TStatusSet(std::initializer_list<int> statuses)
    {
        for (int status : statuses)
            if (status >= 1 && status <= 4)
                m_bits |= 1u << status;
    }
    constexpr bool Contains(int status) const
    {
        return status >= 1 && status <= 4 && (m_bits & (1u << status));
    }

private:
    unsigned m_bits = 0;
};

// What a caller tells the user when a write procedure refuses (STATUS below 0): one text for every
// refusal, or a text per STATUS. A refusal without a text is a fault, not a message for the user.
class TRefusalTexts {
public:
    TRefusalTexts() = default;
    TRefusalTexts(QString everyRefusal) : m_every(std::move(everyRefusal)) {}
    TRefusalTexts(std::initializer_list<QPair<int, QString>> byStatus) : m_byStatus(byStatus) {}

    std::optional<QString> For(int status) const;

private:
    std::optional<QString> m_every;
    QList<QPair<int, QString>> m_byStatus;
};

// The answer of a write procedure. Its outputs STATUS and NEW_ID are read here and nowhere else,
// and Check turns them into success or the error with its message (db/README.md lists the codes).
class TProcedureResult {
public:
    enum : int { Refused = -1, Inserted = 1, Updated = 2, Deleted = 3, Deactivated = 4 };

    // Reads the outputs of the executed procedure. No STATUS, or an insert without a NEW_ID above
    // 0, raises EDatabaseError naming the procedure: such a write cannot be trusted.
    static TProcedureResult Read(TFbQuery& executed, const QByteArray& procedure);

    const QByteArray& Procedure() const { return m_procedure; }
    int Status() const { return m_status; }
    // The new key after an insert (the first of a block); the procedure's own value otherwise (the
    // catalogue procedures give the reason of a refusal there).
    int NewId() const { return m_newId; }
    bool IsInserted() const { return m_status == Inserted; }
    bool IsRefused() const { return m_status < 0; }

    // Returns when STATUS is one of `written`. A refusal with a text in `refusals` raises ERefusal
    // with it; any other STATUS raises EDatabaseError naming the procedure and the status.
    const TProcedureResult& Check(const TRefusalTexts& refusals = {},
                                  TStatusSet written = {Inserted, Updated, Deleted, Deactivated}) const;

private:
    QByteArray m_procedure;
    int m_status = 0;
    int m_newId = 0;
};
