#pragma once
#include "cItemCamera.h"
#include "helpers/uResultRec.h"

#include <QLoggingCategory>
#include <QString>

class TIniXml;

Q_DECLARE_LOGGING_CATEGORY(lcCameras)

// The cameras of this computer in the settings file (CAMERAS/CAMERA_1..4); the password is kept
// scrambled there and is never logged.
class TServiceCamera {
public:
    static constexpr int CameraCount = 4;

    // Four cameras numbered 1..4: those the file has, and neutral ones for the rest. Nothing when
    // the file does not exist.
    static void LoadCameras(const QString& fileName, TItemList<TCamera>& list);
    // Every camera of the list under its position (1-based), in one write of the file.
    static TResultRec WriteCameras(const QString& fileName, TItemList<TCamera>& list);
    // The same groups into a document the caller saves (and then clears the marks).
    static bool WriteCameraGroups(TIniXml& document, const TItemList<TCamera>& list);
};
