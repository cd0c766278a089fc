#pragma once
#include <QLoggingCategory>

// Messages of the indicator links (opening, losing and reopening ports, give-ups).
Q_DECLARE_LOGGING_CATEGORY(lcScaleLink)
