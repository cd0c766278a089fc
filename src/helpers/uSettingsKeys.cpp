/*
 * Defines the settings key tables as function-local statics, built on first call and returned by
 * reference for the life of the program. It also holds the two routines that move a table between
 * a TIniXml document and the published properties of a TBaseControlBind. Each entry pairs a path
 * with a value type and a property name. ReadGroup and WriteGroup walk a table in order, join the
 * prefix to each path, skip properties the object lacks, and pick the read or write call by type.
 * Secret values pass through TEncryptStr in both directions.
 */
#include "uSettingsKeys.h"

#include "uControlBind.h"
#include "uEncryptStr.h"
#include "uIniXml.h"

namespace SettingsKeys {

using K = TKeyType;

const QList<TKey>& Database()
{
    // These paths already start with their group element, so with an empty prefix each one is a
    // full key. The user and password entries are stored scrambled as Secret.
    static const QList<TKey> keys{
        {"DATABASE/PATH", K::String, "DbPath"},
        {"DATABASE/SERVER", K::String, "DbServer"},
        {"DATABASE/IS_LOCAL", K::Bool, "DbIsLocal"},
        {"DATABASE/USER", K::Secret, "DbUser"},
        {"DATABASE/PASSWORD", K::Secret, "DbPassword"},
        // The account of the embedded database: settings with the values that used to be built in.
        {"DATABASE/LOCAL_USER", K::Secret, "DbLocalUser"},
        {"DATABASE/LOCAL_PASSWORD", K::Secret, "DbLocalPassword"},
    };
    return keys;
}

const QList<TKey>& General()
{
    // Both ids are stored as integers, so stored text that is not a whole number reads back as 0.
    static const QList<TKey> keys{
        {"GENERAL/FULL_SCREEN", K::Bool, "IsFullScreen"},
        {"GENERAL/EXPORT_SEPARATOR", K::Integer, "IdExportSeparator"},
        {"GENERAL/LANGUAGE", K::Integer, "IdLanguage"},
    };
    return keys;
}

const QList<TKey>& FormMain()
{
    static const QList<TKey> keys{{"FORM_MAIN/COLOR_SCHEMA_NAME", K::String, "ColorSchemaName"},
                                  {"FORM_MAIN/WINDOW_PLACES", K::String, "WindowPlaces"}};
    return keys;
}

const QList<TKey>& LastLogin()
{
    // Shares the GENERAL element with General() but is a list of its own, so it can be read or
    // written without touching the other GENERAL keys.
    static const QList<TKey> keys{{"GENERAL/LAST_LOGIN", K::String, "LastLogin"}};
    return keys;
}

const QList<TKey>& Licence()
{
    // A missing or non-numeric value reads as 0.
    static const QList<TKey> keys{{"LICENCE/ID_LICENCE", K::Integer, "IdLicence"}};
    return keys;
}

const QList<TKey>& Camera()
{
    // CameraMultiplex is a Bool, which reads true only for a stored integer above 0.
    static const QList<TKey> keys{
        {"CAMERA/WINDOW_WIDTH", K::Integer, "CameraWindowWidth"},
        {"CAMERA/WINDOW_HEIGHT", K::Integer, "CameraWindowHeight"},
        {"CAMERA/WINDOW_MODE", K::Integer, "CameraWindowMode"},
        {"CAMERA/WINDOW_MULTIPLEX", K::Bool, "CameraMultiplex"},
    };
    return keys;
}

const QList<TKey>& Display()
{
    static const QList<TKey> keys{
        {"DISPLAY/PORT_COM", K::String, "DisplayComPort"},
        {"DISPLAY/ENABLED", K::Bool, "DisplayEnabled"},
        {"DISPLAY/SHOW_UNIT", K::Bool, "DisplayShowUnit"},
        {"DISPLAY/INTERVAL", K::Integer, "DisplayInterval"},
        {"DISPLAY/FONT_NBR", K::Integer, "DisplayFontNbr"},
    };
    return keys;
}

const QList<TKey>& SqlConsole()
{
    // The access code is stored scrambled, like every Secret key.
    static const QList<TKey> keys{{"SQL_CONSOLE/ACCESS_CODE", K::Secret, "SqlConsoleCode"}};
    return keys;
}

const QList<TKey>& Scale()
{
    // Paths here are relative. Joined to ScalePrefix(7), ACCURACY becomes "SCALES/ID_7/ACCURACY",
    // so each scale keeps its own copy of every setting. PLOT_VALUE and LOAD_VALUE are stored as
    // float text in the station locale.
    static const QList<TKey> keys{
        {"ID_MEASURER", K::Integer, "IdMeasurer"},
        {"ID_MEASURE_CONN", K::Integer, "IdMeasurerConnection"},
        {"PORT_COM", K::String, "PortCom"},
        {"TCP_IP", K::String, "TcpIp"},
        {"PLOT_VALUE", K::Float, "PlotValue"},
        {"ID_UNIT", K::Integer, "IdUnit"},
        {"LOAD_VALUE", K::Float, "LoadValue"},
        {"TCP_IP_PORT", K::Integer, "TcpIpPort"},
        {"IS_ACTIVE", K::Bool, "IsActive"},
        {"AUTO_START", K::Bool, "AutoStart"},
        {"RECEIPT_AUTO_PRINT", K::Bool, "ReceiptAutoPrint"},
        {"RECEIPT_DEFAULT_PRINTER", K::Bool, "ReceiptDefaultPrinter"},
        {"RECEIPT_PRINTER_NAME", K::String, "ReceiptPrinterName"},
        {"RECEIPT_COPY_NBR", K::Integer, "ReceiptCopyNbr"},
        {"RECEIPT_FOOTER_1", K::String, "ReceiptFooter1"},
        {"RECEIPT_FOOTER_2", K::String, "ReceiptFooter2"},
        {"RECEIPT_FOOTER_3", K::String, "ReceiptFooter3"},
        {"RECEIPT_PRINT_GRAPHIC_MODE", K::Bool, "ReceiptPrintGraphic"},
        {"ID_RECEIPT_WEIGHT", K::Integer, "IdReceiptWeight"},
        {"ACCURACY", K::Integer, "Accuracy"},
        {"LOGO_PRINT", K::Bool, "LogoPrint"},
        {"MAX_AXIS_INTERVAL", K::Integer, "MaxAxisInterval"},
        {"MAX_MEASURE_TIME", K::Integer, "MaxAxisMeasureTime"},
        {"AXIS_START_TRESHOLD", K::Integer, "AxisStartTreshold"},
        {"AXIS_STOP_TRESHOLD", K::Integer, "AxisStopTreshold"},
        {"FILTERING_VALUES", K::Bool, "DoFilteringValues"},
        {"SEARCH_ONLY_FIRST_WEIGHTINGS", K::Bool, "SearchOnlyFirstWeightings"},
        {"AUTO_START_WEIGHING", K::Bool, "AutoStartWeighing"},
        {"SINGLE_DOUBLE_WEIGHING", K::Bool, "WeighSingleDoubleIsEnabled"},
        {"IS_MANUAL_AXIS", K::Bool, "WeighManualAxisIsEnabled"},
        {"LOGO_FILE_PATH", K::String, "LogoPath"},
        {"ID_COMPONENT_SIZE", K::Integer, "IdComponentSize"},
        {"CLEAR_VALUES_AFTER_WEIGHT", K::Bool, "ClearValuesAfterWeight"},
        {"SWITCH_MODE_ENABLED", K::Bool, "SwitchModeEnabled"},
        {"CAMERA_HANDLING_ENABLED", K::Bool, "CameraHandlingEnabled"},
        {"CAMERA_1_ENABLED", K::Bool, "Camera1Enabled"},
        {"CAMERA_2_ENABLED", K::Bool, "Camera2Enabled"},
        {"CAMERA_3_ENABLED", K::Bool, "Camera3Enabled"},
        {"CAMERA_4_ENABLED", K::Bool, "Camera4Enabled"},
        {"CAMERA_AUTO_OPEN_PREWIEV", K::Bool, "CameraAutoOpenWindow"},
        {"CAMERA_SAVE_PICTURES", K::Bool, "CameraSavePictures"},
        {"CAMERA_SAVE_PICTURES_TO_DISK", K::Bool, "CameraSavePictureToDisk"},
        {"CAMERA_PICTURES_PATH", K::String, "CameraPicturesPath"},
        {"CAMERA_ONLY_ONE_PHOTO", K::Bool, "CameraOnlyOnePhoto"},
    };
    return keys;
}

const QList<TKey>& CameraDevice()
{
    // Relative like Scale(): below CameraPrefix(2), URL becomes "CAMERAS/CAMERA_2/URL". Only PASSW
    // is scrambled; LOGIN stays plain text.
    static const QList<TKey> keys{
        {"IS_ENABLED", K::Bool, "IsEnabled"},
        {"CAMERA_TYPE", K::Integer, "CameraType"},
        {"VIDEO_SOURCE", K::Integer, "VideoSource"},
        {"URL", K::String, "Url"},
        {"VIDEO_STANDARD", K::Integer, "VideoStandard"},
        {"VIDEO_INPUT", K::Integer, "VideoInput"},
        {"VIDEO_ROTATION", K::Integer, "VideoRotation"},
        {"JPEG_QUALITY", K::Integer, "JpegQuality"},
        {"CONNECTION_TIMEOUT", K::Integer, "ConnectionTimeout"},
        {"FPS", K::Integer, "Fps"},
        {"RECEIVE_TIMEOUT", K::Integer, "ReceiveTimeout"},
        {"BRIGHTNESS", K::Integer, "Brightness"},
        {"SATURATION", K::Integer, "Saturation"},
        {"CONTRAST", K::Integer, "Contrast"},
        {"COLOR_PALETTE", K::Integer, "ColorPalette"},
        {"LOGIN", K::String, "Login"},
        {"PASSW", K::Secret, "Password"},
        {"VIDEO_SIZE", K::Integer, "VideoSize"},
    };
    return keys;
}

QString ScalePrefix(int scaleId)
{
    // The trailing slash separates the prefix from the appended key. Without it, "ID_7" and
    // "ACCURACY" would fuse into one element name.
    return QStringLiteral("SCALES/ID_%1/").arg(scaleId);
}

QString CameraPrefix(int cameraNumber)
{
    // CameraPrefix(1) gives "CAMERAS/CAMERA_1/", and any int is formatted as given.
    return QStringLiteral("CAMERAS/CAMERA_%1/").arg(cameraNumber);
}

void ReadGroup(TIniXml& ini, const QString& prefix, const QList<TKey>& keys, TBaseControlBind& item)
{
    // This also runs on an unloaded document. Then every read gives its neutral value ("", 0,
    // false or 0.0), and that value is still written into the property.
    for (const TKey& key : keys) {
        const QString name = QString::fromLatin1(key.Property);
        if (!item.HasProperty(name))
            continue;
        // Each read can create the missing element and mark the document changed, so reading a
        // group prepares the file to hold all its keys at the next save.
        const QString path = prefix + QLatin1String(key.Key);
        switch (key.Type) {
        case K::String:
            item.WriteProperty(name, ini.ReadString(path));
            break;
        case K::Secret:
            // The stored scrambled text is turned back into the plain value before it reaches the
            // property.
            item.WriteProperty(name, TEncryptStr::DecryptText(ini.ReadString(path)));
            break;
        case K::Integer:
            item.WriteProperty(name, ini.ReadInteger(path));
            break;
        case K::Bool:
            item.WriteProperty(name, ini.ReadBool(path));
            break;
        case K::Float:
            // The text is parsed in the station locale, then in the C locale; text that fits
            // neither gives 0.0.
            item.WriteProperty(name, ini.ReadFloat(path));
            break;
        }
    }
}

bool WriteGroup(TIniXml& ini, const QString& prefix, const QList<TKey>& keys, const TBaseControlBind& item)
{
    // Without a document every write would be refused anyway. Returning false up front tells the
    // caller the group was not stored.
    if (!ini.IsLoaded())
        return false;
    for (const TKey& key : keys) {
        const QString name = QString::fromLatin1(key.Property);
        // A property the object lacks leaves its stored element untouched, not cleared.
        if (!item.HasProperty(name))
            continue;
        const QString path = prefix + QLatin1String(key.Key);
        // QVariant conversions give 0, false or an empty string for values that do not convert,
        // and that result is what gets written.
        const QVariant value = item.ReadProperty(name);
        switch (key.Type) {
        case K::String:
            ini.WriteString(path, value.toString());
            break;
        case K::Secret:
            ini.WriteString(path, TEncryptStr::EncryptText(value.toString()));
            break;
        case K::Integer:
            ini.WriteInteger(path, value.toInt());
            break;
        case K::Bool:
            ini.WriteBool(path, value.toBool());
            break;
        case K::Float:
            ini.WriteFloat(path, value.toDouble());
            break;
        }
    }
    // With a loaded document each write succeeds, since the prefix joined to a non-empty key never
    // resolves to the root.
    return true;
}

} // namespace SettingsKeys
