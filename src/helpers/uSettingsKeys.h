#pragma once
#include <QList>
#include <QString>

class TBaseControlBind;
class TIniXml;

// The key catalogue of the settings file. Each key names the published property it is read into
// and written from, so the general settings, a scale and a camera all go through one reader and
// writer. Lists are in write order.
namespace SettingsKeys {

enum class TKeyType { String, Secret, Integer, Bool, Float };

struct TKey {
    const char* Key; // element path below the group prefix
    TKeyType Type;
    const char* Property; // property of the bound object
};

// General groups, each written as a whole when its modified flag is set.
const QList<TKey>& Database();
const QList<TKey>& General();
const QList<TKey>& FormMain(); // FORM_MAIN/COLOR_SCHEMA_NAME, FORM_MAIN/WINDOW_PLACES
const QList<TKey>& LastLogin();
const QList<TKey>& Licence();
const QList<TKey>& Camera();
const QList<TKey>& Display();
const QList<TKey>& SqlConsole(); // SQL_CONSOLE/ACCESS_CODE, scrambled

// Per scale, below ScalePrefix(id); per camera, below CameraPrefix(number 1..4).
const QList<TKey>& Scale();
const QList<TKey>& CameraDevice();
QString ScalePrefix(int scaleId);       // "SCALES/ID_7/"
QString CameraPrefix(int cameraNumber); // "CAMERAS/CAMERA_1/"

// Reads every key of the list into the object's properties (secrets unscrambled). A key
// whose property the object lacks is skipped.
void ReadGroup(TIniXml& ini, const QString& prefix, const QList<TKey>& keys, TBaseControlBind& item);
// Writes the object's properties under the keys (secrets scrambled); false when the file has no
// document.
bool WriteGroup(TIniXml& ini, const QString& prefix, const QList<TKey>& keys, const TBaseControlBind& item);

} // namespace SettingsKeys
