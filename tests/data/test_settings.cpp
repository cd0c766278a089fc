// The settings file: the whole key catalogue through the reader and writer, secrets, damaged
// or missing files, and numbers under a locale with a decimal comma.
#include "TempDir.h"
#include "helpers/cManagerSettings.h"
#include "helpers/uEncryptStr.h"
#include "helpers/uIniXml.h"
#include "helpers/uSettingsKeys.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <gtest/gtest.h>

using namespace SettingsKeys;

namespace {

// A camera as far as its secrets go; keys without a property are skipped.
class TCameraSample : public TBaseControlBind {
    // Q_GADGET gives the class a staticMetaObject without QObject; the moc output included at the
    // end of the file supplies it and the two properties.
    Q_GADGET
    Q_PROPERTY(QString Login MEMBER Login)
    Q_PROPERTY(QString Password MEMBER Password)
public:
    // Returns this gadget's staticMetaObject, which lists only Login and Password, so WriteGroup
    // and ReadGroup below touch just those two camera keys.
    const QMetaObject* MetaObject() const override { return &staticMetaObject; }
    QString Login;
    QString Password;
};

// A value of the key's type that differs per key.
QVariant SampleValue(const TKey& key, int n)
{
    // Each type turns n into a different value. For n = 3 a string becomes v3 followed by markup
    // characters, Polish letters and quotes, an integer 1003, a bool false and a float 3.125. The
    // string exercises escaping and encoding. The fraction 0.125 is exact in binary, so read-back
    // floats can be compared for equality. A type the switch does not list gets an invalid
    // QVariant.
    switch (key.Type) {
    case TKeyType::String:
    case TKeyType::Secret:
        return QStringLiteral("v%1 <&> ąę \"x\"").arg(n);
    case TKeyType::Integer:
        return 1000 + n;
    case TKeyType::Bool:
        return n % 2 == 0;
    case TKeyType::Float:
        return n + 0.125;
    }
    return {};
}

class LocaleGuard {
public:
    // Saves the current default locale before replacing it and restores it on destruction, so a
    // failing assertion cannot leave later tests with the changed locale; nested guards are undone
    // last-made first.
    explicit LocaleGuard(const QLocale& locale) : m_saved(QLocale()) { QLocale::setDefault(locale); }
    ~LocaleGuard() { QLocale::setDefault(m_saved); }

private:
    QLocale m_saved;
};

// Always writes under the same name, so a second call in one folder replaces the first file's
// content; with no content given it writes TIniXml's empty document.
QString WriteSettingsFile(const TTestDir& dir, const QByteArray& content = TIniXml::EmptyDocument())
{
    return dir.WriteFile(QStringLiteral("settings.kvd"), content);
}

} // namespace

TEST(Settings, GeneralGroupsRoundTripAndOnlyChangedGroupsAreWritten)
{
    TTestDir dir;
    // The manager only loads a file that exists (a missing one fails, as a later test shows), so
    // the empty document is written first.
    const QString file = WriteSettingsFile(dir);
    TManagerSettings writer;
    writer.SetFileName(file);
    ASSERT_TRUE(writer.LoadSettings()) << writer.LastError().toStdString();
    // From BeginEdit on, edits go to a separate copy; Settings() receives them only when
    // SaveSettings succeeds.
    writer.BeginEdit();
    TItemSettings& edit = writer.EditSettings();
    // The counter runs on across all five groups, so no two keys share a value and a value stored
    // under the wrong key is caught.
    int n = 0;
    const QList<const QList<TKey>*> groups{&Database(), &General(), &Licence(), &Camera(), &Display()};
    for (const QList<TKey>* group : groups) {
        for (const TKey& key : *group)
            ASSERT_TRUE(edit.WriteProperty(QString::fromLatin1(key.Property), SampleValue(key, ++n)))
                << key.Key;
    }
    // Set after the loop so these three hold what the checks below rely on: separator id 2 reads
    // back as a comma, and a non-local database reads as remote.
    edit.SetIdLanguage(3);
    edit.SetIdExportSeparator(2);
    edit.SetDbIsLocal(false);
    ASSERT_TRUE(writer.SaveSettings()) << writer.LastError().toStdString();
    // A successful save clears the edit copy's modified flag.
    EXPECT_FALSE(writer.EditSettings().IsModified());
    EXPECT_EQ(writer.Settings().DbUser(), edit.DbUser()); // committed
    // These go straight to Settings(), not through an edit, and are written by their own save
    // calls rather than by SaveSettings.
    writer.Settings().SetColorSchemaName(QStringLiteral("Black"));
    writer.Settings().SetLastLogin(QStringLiteral("jkowalski"));
    // Window places are kept with the colour scheme; a second place of the same name replaces it.
    writer.Settings().SetWindowPlace(QStringLiteral("STATION_7"), QRect(1, 2, 300, 400));
    writer.Settings().SetWindowPlace(QStringLiteral("STATION_12"), QRect(0, 0, 900, 640));
    writer.Settings().SetWindowPlace(QStringLiteral("STATION_7"), QRect(10, 20, 910, 650));
    ASSERT_TRUE(writer.SaveColorSchema());
    ASSERT_TRUE(writer.SaveLastLogin());

    // A second manager reads the file from disk, so the checks test what was written, not what the
    // writer holds in memory.
    TManagerSettings reader;
    reader.SetFileName(file);
    ASSERT_TRUE(reader.LoadSettings());
    for (const QList<TKey>* group : groups) {
        for (const TKey& key : *group) {
            const QString name = QString::fromLatin1(key.Property);
            EXPECT_EQ(reader.Settings().ReadProperty(name), writer.Settings().ReadProperty(name)) << key.Key;
        }
    }
    EXPECT_TRUE(reader.Settings().DbIsRemote());
    EXPECT_EQ(reader.Settings().ColorSchemaName(), QStringLiteral("Black"));
    EXPECT_EQ(reader.Settings().LastLogin(), QStringLiteral("jkowalski"));
    EXPECT_EQ(reader.Settings().WindowPlace(QStringLiteral("STATION_7")), QRect(10, 20, 910, 650));
    EXPECT_EQ(reader.Settings().WindowPlace(QStringLiteral("STATION_12")), QRect(0, 0, 900, 640));
    // A name that was never stored gives an invalid QRect.
    EXPECT_FALSE(reader.Settings().WindowPlace(QStringLiteral("STATION_1")).isValid());
    EXPECT_EQ(reader.GetExportSeparator(), QStringLiteral(","));
    EXPECT_FALSE(reader.Settings().IsModified());
    // In Qt's permission flags 0x0077 covers the read, write and execute bits of group and others.
    EXPECT_EQ(QFileInfo(file).permissions() & 0x0077, 0); // nobody but the owner reads it

    // A save without changes leaves the file alone.
    const QDateTime old = QDateTime::currentDateTime().addDays(-1);
    QFile handle(file);
    // setFileTime needs an open file, hence the open and close around it.
    ASSERT_TRUE(handle.open(QIODevice::ReadWrite));
    ASSERT_TRUE(handle.setFileTime(old, QFileDevice::FileModificationTime));
    handle.close();
    const QByteArray before = dir.ReadFile(QStringLiteral("settings.kvd"));
    reader.BeginEdit();
    EXPECT_TRUE(reader.SaveSettings());
    TManagerSettings again;
    again.SetFileName(file);
    // A load writes when keys are missing (see the language case later), so this load must leave
    // the file alone too.
    ASSERT_TRUE(again.LoadSettings()); // every key is present: nothing to add
    EXPECT_EQ(QFileInfo(file).lastModified(), old);
    EXPECT_EQ(dir.ReadFile(QStringLiteral("settings.kvd")), before);
}

TEST(Settings, ScaleAndCameraGroupsRoundTripThroughTheSameReader)
{
    TTestDir dir;
    const QString file = WriteSettingsFile(dir);
    {
        // The writer lives in its own scope so it is gone before the bytes are read and a second
        // TIniXml opens the file.
        TIniXml ini(file);
        int n = 0;
        for (const TKey& key : Scale()) {
            // Keys of scale 7 sit under ScalePrefix(7); the reading loop rebuilds the same path.
            const QString path = ScalePrefix(7) + QLatin1String(key.Key);
            const QVariant value = SampleValue(key, ++n);
            // Each key goes through the writer for its type; strings and secrets both fall to
            // WriteString.
            switch (key.Type) {
            case TKeyType::Integer:
                ini.WriteInteger(path, value.toInt());
                break;
            case TKeyType::Bool:
                ini.WriteBool(path, value.toBool());
                break;
            case TKeyType::Float:
                ini.WriteFloat(path, value.toDouble());
                break;
            default:
                ini.WriteString(path, value.toString());
            }
        }
        TCameraSample camera;
        camera.Login = QStringLiteral("operator");
        camera.Password = QStringLiteral("cam-Secret-9");
        // All four cameras get the same login and password; keys of CameraDevice() with no
        // matching property are skipped.
        for (int number = 1; number <= 4; ++number)
            ASSERT_TRUE(WriteGroup(ini, CameraPrefix(number), CameraDevice(), camera));
        // Save is called explicitly so that a failure shows here with its ErrorString.
        ASSERT_TRUE(ini.Save()) << ini.ErrorString().toStdString();
    }
    const QByteArray content = dir.ReadFile(QStringLiteral("settings.kvd"));
    // The password must not appear in the bytes, so WriteGroup stores it in another form; the
    // login is not checked.
    EXPECT_FALSE(content.contains("cam-Secret-9"));
    // Elements carry the key names exactly as spelled in the catalogue, the camera group element
    // included.
    EXPECT_TRUE(content.contains("<CAMERA_AUTO_OPEN_PREWIEV>"));
    EXPECT_TRUE(content.contains("<CAMERAS>"));

    TIniXml ini(file);
    int n = 0;
    for (const TKey& key : Scale()) {
        const QString path = ScalePrefix(7) + QLatin1String(key.Key);
        const QVariant expected = SampleValue(key, ++n);
        // Reading mirrors the writing switch with a counter restarted at zero, so each key expects
        // the value it was given.
        switch (key.Type) {
        case TKeyType::Integer:
            EXPECT_EQ(ini.ReadInteger(path), expected.toInt()) << key.Key;
            break;
        case TKeyType::Bool:
            EXPECT_EQ(ini.ReadBool(path), expected.toBool()) << key.Key;
            break;
        case TKeyType::Float:
            EXPECT_DOUBLE_EQ(ini.ReadFloat(path), expected.toDouble()) << key.Key;
            break;
        default:
            EXPECT_EQ(ini.ReadString(path), expected.toString()) << key.Key;
        }
    }
    for (int number = 1; number <= 4; ++number) {
        TCameraSample camera;
        // ReadGroup returns the password in the clear, undoing the form it was stored in.
        ReadGroup(ini, CameraPrefix(number), CameraDevice(), camera);
        EXPECT_EQ(camera.Login, QStringLiteral("operator"));
        EXPECT_EQ(camera.Password, QStringLiteral("cam-Secret-9"));
    }
    // Fixed counts make any key added to or removed from these catalogues fail here until the test
    // is checked.
    EXPECT_EQ(Scale().size(), 44);
    EXPECT_EQ(CameraDevice().size(), 18);
}

TEST(Settings, SecretsAreNotReadableInTheFile)
{
    TTestDir dir;
    const QString file = WriteSettingsFile(dir);
    TManagerSettings manager;
    manager.SetFileName(file);
    ASSERT_TRUE(manager.LoadSettings());
    // Before anything is set, the local database credentials read as the TItemSettings defaults.
    EXPECT_EQ(manager.Settings().DbLocalUser(), TItemSettings::DefaultLocalUser());
    EXPECT_EQ(manager.Settings().DbLocalPassword(), TItemSettings::DefaultLocalPassword());
    manager.BeginEdit();
    manager.EditSettings().SetDbUser(QStringLiteral("weigher"));
    manager.EditSettings().SetDbPassword(QStringLiteral("Tr0ub4dor&3"));
    manager.EditSettings().SetDbLocalPassword(QStringLiteral("LocalPass77"));
    ASSERT_TRUE(manager.SaveSettings());

    const QByteArray content = dir.ReadFile(QStringLiteral("settings.kvd"));
    // None of the stored values may appear as plain bytes, the user name included.
    for (const char* secret : {"weigher", "Tr0ub4dor", "LocalPass77", "quorbidel"})
        EXPECT_FALSE(content.contains(secret)) << secret;
    // A plain reader returns the stored text and TEncryptStr::DecryptText turns it back into the
    // password, so the file holds a reversible form.
    TIniXml ini(file);
    EXPECT_EQ(TEncryptStr::DecryptText(ini.ReadString(QStringLiteral("DATABASE/PASSWORD"))),
              QStringLiteral("Tr0ub4dor&3"));
}

// Operators of one station share the data folder through its group: the settings follow the folder
// (the group may read and replace them there), and are never anybody else's.
TEST(Settings, TheFileIsTheGroupsOnlyInAGroupSharedFolder)
{
    // Each case pairs the folder's mode with the mode the saved file must get: 0700 gives 0600,
    // 0770 gives 0660, and 0775 still gives 0660. In no case does the file get execute bits or
    // bits for others.
    const struct {
        QFileDevice::Permissions Folder;
        QFileDevice::Permissions Expected;
    } cases[] = {
        {QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner,
         QFileDevice::ReadOwner | QFileDevice::WriteOwner},
        {QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
             QFileDevice::WriteGroup | QFileDevice::ExeGroup,
         QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::WriteGroup},
        // A folder that others may read still keeps the secrets from them.
        {QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
             QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther,
         QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::WriteGroup},
    };
    for (const auto& c : cases) {
        // A fresh folder per case, since each case changes the folder's mode.
        TTestDir dir;
        const QString file = WriteSettingsFile(dir);
        ASSERT_TRUE(QFile::setPermissions(dir.Path(), c.Folder));
        TManagerSettings manager;
        manager.SetFileName(file);
        ASSERT_TRUE(manager.LoadSettings());
        manager.BeginEdit();
        manager.EditSettings().SetDbPassword(QStringLiteral("Tr0ub4dor&3"));
        ASSERT_TRUE(manager.SaveSettings());
        // The mask keeps the owner, group and other bits; permissions() also reports the User
        // flags for the running process, which would spoil the comparison.
        const QFileDevice::Permissions mask =
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
            QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
            QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
        // The folder mode is printed as a number so a failure names its case.
        EXPECT_EQ(QFileInfo(file).permissions() & mask, c.Expected) << int(c.Folder);
    }
}

TEST(Settings, AMissingOrDamagedFileIsAClearErrorAndIsNeverOverwritten)
{
    TTestDir dir;
    TManagerSettings manager;
    // File() only builds the path; nothing is written, so the file is missing.
    manager.SetFileName(dir.File(QStringLiteral("settings.kvd")));
    EXPECT_FALSE(manager.LoadSettings());
    EXPECT_TRUE(manager.LastError().contains(QStringLiteral("settings.kvd")));
    manager.BeginEdit();
    manager.EditSettings().SetIsFullScreen(true);
    // With no loaded file the save refuses instead of creating one.
    EXPECT_FALSE(manager.SaveSettings());
    EXPECT_FALSE(QFile::exists(dir.File(QStringLiteral("settings.kvd")))); // the program never makes it

    // XML cut off inside open elements, a well-formed file with the wrong root, text that is not
    // XML, and an empty file; each must fail to load with an error mentioning a line.
    const QByteArray damaged[] = {
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CONFIGURATION>\n<DATABASE><PATH>x</PATH>\n",
        "<?xml version=\"1.0\"?>\n<OTHER><A>1</A></OTHER>\n",
        "not xml at all",
        "",
    };
    for (const QByteArray& content : damaged) {
        // Every case rewrites the same settings.kvd in the same folder.
        const QString file = WriteSettingsFile(dir, content);
        TManagerSettings broken;
        broken.SetFileName(file);
        EXPECT_FALSE(broken.LoadSettings()) << content.constData();
        EXPECT_TRUE(broken.LastError().contains(QStringLiteral("line"))) << broken.LastError().toStdString();
        broken.BeginEdit();
        // Both save paths, the edit copy and the colour scheme, must refuse after a failed load.
        broken.EditSettings().SetDbPath(QStringLiteral("/new.fdb"));
        EXPECT_FALSE(broken.SaveSettings());
        broken.Settings().SetColorSchemaName(QStringLiteral("Black"));
        EXPECT_FALSE(broken.SaveColorSchema());
        {
            TIniXml ini(file);
            // TIniXml alone refuses too: it reports not loaded, writes fail and reads give an
            // empty string.
            EXPECT_FALSE(ini.IsLoaded());
            EXPECT_FALSE(ini.WriteString(QStringLiteral("A/B"), QStringLiteral("x")));
            EXPECT_EQ(ini.ReadString(QStringLiteral("DATABASE/PATH")), QString());
        }
        // Even after the reader is destroyed the file holds exactly the bytes put there.
        EXPECT_EQ(dir.ReadFile(QStringLiteral("settings.kvd")), content);
    }
}

TEST(Settings, ValuesReadAsTheRulesSay)
{
    TTestDir dir;
    // Junk values: text where a number belongs, 2 and -1 as booleans, and spaces around a port and
    // a device path.
    const QString file =
        WriteSettingsFile(dir, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CONFIGURATION>"
                               "<SCALES><ID_12><ACCURACY>abc</ACCURACY><AUTO_START>2</AUTO_START>"
                               "<IS_ACTIVE>-1</IS_ACTIVE><TCP_IP_PORT> 3 </TCP_IP_PORT>"
                               "<PORT_COM>  /dev/ttyUSB0  </PORT_COM></ID_12></SCALES>"
                               "</CONFIGURATION>\n");
    {
        TIniXml ini(file);
        // Text that is not a number reads as 0, and the port " 3 " reads as 3 once trimmed.
        EXPECT_EQ(ini.ReadInteger(QStringLiteral("SCALES/ID_12/ACCURACY")), 0);
        EXPECT_EQ(ini.ReadInteger(QStringLiteral("SCALES/ID_12/TCP_IP_PORT")), 3);
        // 2 reads as true, -1 as false.
        EXPECT_TRUE(ini.ReadBool(QStringLiteral("SCALES/ID_12/AUTO_START")));
        EXPECT_FALSE(ini.ReadBool(QStringLiteral("SCALES/ID_12/IS_ACTIVE")));
        EXPECT_EQ(ini.ReadString(QStringLiteral("SCALES/ID_12/PORT_COM")), QStringLiteral("/dev/ttyUSB0"));
        // Reading keys that exist leaves the document unchanged.
        EXPECT_FALSE(ini.IsChanged());
        // Spaces around the path and its segments are ignored; the missing key is created empty,
        // which marks the document changed, and leaving the scope writes it out, as the next check
        // shows.
        EXPECT_EQ(ini.ReadFloat(QStringLiteral(" SCALES / ID_12/LOAD_VALUE ")), 0.0); // made, empty
        EXPECT_TRUE(ini.IsChanged());
    }
    EXPECT_TRUE(dir.ReadFile(QStringLiteral("settings.kvd")).contains("<LOAD_VALUE></LOAD_VALUE>"));

    // A missing language takes the installation's and is written back.
    QDir().mkpath(dir.File(QStringLiteral("database")));
    dir.WriteFile(QStringLiteral("database/db_lang.kvd"), "de\n");
    qputenv("ORTAVEL_DATA_DIR", dir.Path().toUtf8());
    TManagerSettings manager;
    manager.SetFileName(file);
    // The result is kept and the variable removed before asserting, so a failure cannot leave it
    // set for later tests.
    const bool loaded = manager.LoadSettings();
    qunsetenv("ORTAVEL_DATA_DIR");
    ASSERT_TRUE(loaded);
    // The language file naming "de" becomes language id 3.
    EXPECT_EQ(manager.Settings().IdLanguage(), 3);
    TIniXml ini(file);
    // The id is written back into the file, not only held in memory.
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("GENERAL/LANGUAGE")), 3);
    // Only id 2 gives a comma; 0, 1 and the unlisted id 7 give a semicolon.
    for (const auto& [id, separator] : {std::pair{0, ";"}, {1, ";"}, {2, ","}, {7, ";"}}) {
        manager.Settings().SetIdExportSeparator(id);
        EXPECT_EQ(manager.GetExportSeparator(), QLatin1String(separator)) << id;
    }
    EXPECT_EQ(manager.PreviewSizes().size(), 58);

    // Characters XML cannot hold never make the file unreadable.
    {
        // The literal is split so \x01 ends before the b; written as one literal, the hex escape
        // would take the b as a further digit.
        TIniXml writer(file);
        EXPECT_TRUE(writer.WriteString(QStringLiteral("RECEIPT/FOOTER"), QStringLiteral("a\x01"
                                                                                        "b\tc")));
    }
    TIniXml reread(file);
    ASSERT_TRUE(reread.IsLoaded()) << reread.ErrorString().toStdString();
    // The \x01, which XML 1.0 cannot hold, is dropped while the tab is kept, and the file still
    // parses.
    EXPECT_EQ(reread.ReadString(QStringLiteral("RECEIPT/FOOTER")), QStringLiteral("ab\tc"));
    EXPECT_EQ(manager.PreviewSizes()[17].Name, QStringLiteral("255x160"));
}

TEST(Settings, DecimalCommaLocaleReadsDotsAndWritesItsOwnMark)
{
    TTestDir dir;
    // A holds a dot, B a dot and three digits, which some locales read as a thousands group, and C
    // a comma.
    const QString file = WriteSettingsFile(dir, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CONFIGURATION>"
                                                "<A>1.5</A><B>1.500</B><C>2,75</C></CONFIGURATION>\n");
    // Polish writes a decimal comma; the guard restores the default locale when the test ends.
    LocaleGuard polish{QLocale(QLocale::Polish, QLocale::Poland)};
    {
        TIniXml ini(file);
        EXPECT_DOUBLE_EQ(ini.ReadFloat(QStringLiteral("A")), 1.5);
        // B reads 1.5, not 1500.
        EXPECT_DOUBLE_EQ(ini.ReadFloat(QStringLiteral("B")), 1.5); // never a thousands separator
        EXPECT_DOUBLE_EQ(ini.ReadFloat(QStringLiteral("C")), 2.75);
        // Written with the current locale's mark; leaving the scope saves it.
        ini.WriteFloat(QStringLiteral("D"), 1234.0625);
    }
    EXPECT_TRUE(dir.ReadFile(QStringLiteral("settings.kvd")).contains("<D>1234,0625</D>"));
    TIniXml ini(file);
    EXPECT_DOUBLE_EQ(ini.ReadFloat(QStringLiteral("D")), 1234.0625);
    // This guard is destroyed first, restoring Polish; the Polish guard then restores the original
    // default.
    LocaleGuard english{QLocale(QLocale::English, QLocale::UnitedStates)};
    // Dots still read under a dot locale, so a file reads the same whichever locale wrote it.
    EXPECT_DOUBLE_EQ(ini.ReadFloat(QStringLiteral("A")), 1.5);
    // Under a dot locale FloatToText writes a dot and no trailing zeros.
    EXPECT_EQ(TIniXml::FloatToText(1234.5), QStringLiteral("1234.5"));
}

#include "test_settings.moc"
