#pragma once
#include <QString>

// Outcome of every service write and manager save. Status carries the database's STATUS code:
// 1 inserted, 2 updated, 3 deleted, 4 deactivated instead of deleted, -1 (and below) refused.
struct TResultRec {
    int Status = 0;
    QString ErrorMessage;
    bool Success = false;
    QString Message;

    void Reset() { *this = TResultRec{}; }
};
