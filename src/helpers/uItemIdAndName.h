#pragma once
#include <QString>

// Exchange objects handed to dialogs and back.
struct TItemObject {
    int Value = 0;
    QString Text;
    bool Changed = false;
};

struct TItemIdAndName {
    int Id = 0;
    QString Name;
};
