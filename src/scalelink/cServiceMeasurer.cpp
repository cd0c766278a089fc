/*
 * Builds the fixed model and connection kind lists, and the setting name/value pairs each
 * indicator model needs on a serial line. Models come from the IndicatorDrivers table. Append
 * gives each item an id and a name and clears its modified flag, so a freshly built list counts as
 * unchanged. Captions and pairs exist only for the serial port connection; each call builds its
 * result anew and stores nothing.
 */
#include "cServiceMeasurer.h"

#include "uIndicatorDrivers.h"

namespace {
template <class T> void Append(TItemList<T>& list, int id, const char* name)
{
    auto item = std::make_unique<T>();
    item->SetId(id);
    item->SetName(QString::fromUtf8(name));
    item->SetIsModified(false);
    list.push_back(std::move(item));
}

// The line settings every static indicator shares.
void SerialLinePairs(std::vector<TItemMeasurerSetting>& list)
{
    list.emplace_back(QStringLiteral("BaudRate"), QStringLiteral("9600"));
    list.emplace_back(QStringLiteral("FlowControl"), QStringLiteral("None"));
    list.emplace_back(QStringLiteral("DataBits"), QStringLiteral("8"));
    list.emplace_back(QStringLiteral("Parity"), QStringLiteral("None"));
    list.emplace_back(QStringLiteral("StopBits"), QStringLiteral("1"));
}

void Dini3590EPairs(std::vector<TItemMeasurerSetting>& list)
{
    // Each row is a setting name and the value it must hold; the rows are appended in table order,
    // which is the order they are shown in.
    static const char* const pairs[][2] = {
        {"SERIAL/ComPC/bAud", "9600 bit/s"}, {"SERIAL/ComPC/PAritY", "NONE"},
        {"SERIAL/ComPC/Word", "8 bit"},      {"SERIAL/ComPC/StoP b", "1 bit"},
        {"SERIAL/ComPC/CtS.St", "NO.CTS"},   {"SERIAL/ComPC/Add.485", "00"},
        {"SERIAL/ComPC/ProtC", "StAnd"},     {"SERIAL/ComPC/PC.ModE", "AHLE"},
        {"totAL/AXLE W", "dYnAMi"},          {"totAL/In.out", "DISABLED"},
        {"totAL/i.o SEL.", "BEF.AFT"},       {"totAL/dYnCfG($)/tiME W", "15"},
        {"totAL/t.ModE", "ALWAYS"},          {"totAL/rESEt", "ENABLED"},
        {"totAL/Add.tAr", "DISABLED"},
    };
    for (const auto& pair : pairs)
        list.emplace_back(QString::fromLatin1(pair[0]), QString::fromLatin1(pair[1]));
}
} // namespace

void TServiceMeasurer::GetMeasurers(TItemList<TMeasurer>& list)
{
    // Cleared first so that a repeated call replaces the list instead of appending duplicates.
    list.clear();
    for (const TIndicatorDriver& driver : IndicatorDrivers())
        Append(list, driver.Id, driver.Name);
}

void TServiceMeasurer::GetConnections(TItemList<TMeasurerConnection>& list)
{
    list.clear();
    // These ids are the TMeasurerConnection constants that GetMeasurerCaption and
    // GetMeasurerSettings compare against.
    Append(list, TMeasurerConnection::SerialPort, "Port COM");
    Append(list, TMeasurerConnection::TcpIp, "TCP/IP");
    Append(list, TMeasurerConnection::Virtual, "Virtual");
}

QString TServiceMeasurer::GetMeasurerCaption(int idMeasurer, int idMeasurerConnection)
{
    // Any connection other than the serial port has no caption, whatever the model.
    if (idMeasurerConnection != TMeasurerConnection::SerialPort)
        return {};
    if (idMeasurer == IndicatorModel::Dini3590E)
        return QStringLiteral("Dini Argeo 3590E");
    if (idMeasurer == IndicatorModel::FlintecLDU781)
        return QStringLiteral("Flintec LDU 78.1");
    return {};
}

void TServiceMeasurer::GetMeasurerSettings(int idMeasurer, int idMeasurerConnection,
                                           std::vector<TItemMeasurerSetting>& list)
{
    // Cleared before the connection check, so a non-serial connection returns an empty list
    // instead of stale pairs.
    list.clear();
    if (idMeasurerConnection != TMeasurerConnection::SerialPort)
        return;
    switch (idMeasurer) {
    case IndicatorModel::Dini3590E:
        Dini3590EPairs(list);
        break;
    case IndicatorModel::RhewaEPD1:
    case IndicatorModel::RhewaDisplay:
        SerialLinePairs(list);
        break;
    // The two Satis models share the line settings and differ only in the UF-6 value, 2 or 5; the
    // TScale pair likewise differs only in Mode.
    case IndicatorModel::SatisF1:
        SerialLinePairs(list);
        list.emplace_back(QStringLiteral("UF-6"), QStringLiteral("2"));
        break;
    case IndicatorModel::SatisF2:
        SerialLinePairs(list);
        list.emplace_back(QStringLiteral("UF-6"), QStringLiteral("5"));
        break;
    case IndicatorModel::TScaleBWSM:
        SerialLinePairs(list);
        list.emplace_back(QStringLiteral("Mode"), QStringLiteral("ASf"));
        break;
    case IndicatorModel::TScaleBWSMAuto:
        SerialLinePairs(list);
        list.emplace_back(QStringLiteral("Mode"), QStringLiteral("Cont"));
        break;
    default: // Flintec and DFWKR need nothing on the indicator
        break;
    }
}
