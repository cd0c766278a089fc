#pragma once
#include <QLoggingCategory>

// Camera sources: failures, recoveries and what they were connected to (addresses without
// credentials).
Q_DECLARE_LOGGING_CATEGORY(lcCameraSource)
