#pragma once
#include "helpers/uResultRec.h"

class TConnectionFb;
class TManagerCamera;
class TManagerLicence;
class TManagerScales;
class TManagerSettings;

// What the settings window's Ok stores, in one go: the scales' and licensee records' rows in one
// transaction, then the settings file written once (the scales' groups, the cameras, the general
// settings and the active licensee). Either all of it is stored or none of it, except when the file cannot be
// written after the database has committed: the result then says so, and the settings keep their
// modified marks so that the next Ok writes the file again.
class TSettingsSave {
public:
    enum class TStep { None, Scales, Licences, SettingsFile };

    struct TParts {
        TConnectionFb* Connection = nullptr; // none or closed: only the settings file is written
        TManagerScales* Scales = nullptr;
        TManagerLicence* Licences = nullptr;
        TManagerCamera* Cameras = nullptr; // the copies being edited go to the settings file
        TManagerSettings* Settings = nullptr;
    };

    struct TOutcome {
        TResultRec Result;               // Message: a note of the scales' save to show, if any
        TStep FailedStep = TStep::None;
        int ScaleIndex = -1;             // the scale whose page to show after a refused scale
    };

    static TOutcome Save(const TParts& parts);
};
