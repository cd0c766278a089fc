#pragma once
// A month of weighings for report tests, written with plain statements. Weighing i (0..59) is
// made on 2026-11-01 06:00 + 12 h * i: scale 401 (2 decimals) for even i, 402 (0 decimals) for
// odd; kind i % 3; gross 10000 + 100.25 * i, tare 4000, net gross - tare; customer Alpha (even)
// or Beta (odd); cargo Gravel (i % 3 == 0), "Sand 'wet' 50%" (1), none (2); loads i % 4; sealed
// for i % 5 == 0; driver "Driver <i % 7>"; delivery date Nov (1 + i / 2); moisture i / 10.0;
// remarks on every 4th, two lines. Every 20th (i % 20 == 19) is deleted. All of weighing type 401.
#include "SqlHelpers.h"
#include "data/uConnectionFb.h"
#include "reports/cItemReport.h"

#include <QDateTime>

namespace ReportData {
constexpr int kType = 401;
constexpr int kScaleA = 401;
constexpr int kScaleB = 402;
constexpr int kCargo = 401;    // attribute: dictionary
constexpr int kCustomer = 402; // attribute: element
constexpr int kLoads = 403;    // attribute: integer
constexpr int kSealed = 404;   // attribute: yes/no
constexpr int kDriver = 405;   // attribute: short text
constexpr int kDelivery = 406; // attribute: date
constexpr int kMoisture = 407; // attribute: decimal
constexpr int kRemarks = 408;  // attribute: long text
constexpr int kGravel = 401;
constexpr int kSand = 402;
constexpr int kAlpha = 401;
constexpr int kBeta = 402;
constexpr int kCount = 60;
const QString kSandName = QStringLiteral("Sand 'wet' 50%");

// A chosen report field of an attribute (or a built-in field: id and attribute id alike).
inline std::unique_ptr<TReportField> Field(int id, int dataType, const QString& name)
{
    auto field = std::make_unique<TReportField>();
    field->SetIdField(id);
    field->SetIdAttributeType(id);
    field->SetIdDictDataType(dataType);
    field->SetName(name);
    field->SetChecked(true);
    return field;
}

inline QDateTime Made(int i)
{
    return QDateTime(QDate(2026, 11, 1), QTime(6, 0)).addSecs(qint64(i) * 12 * 3600);
}
inline double Gross(int i) { return 10000 + 100.25 * i; }
inline bool Deleted(int i) { return i % 20 == 19; }

inline void Fill(TConnectionFb& connection)
{
    const QStringList rows{
        "insert into SCALES (ID, NAME) values (401, 'Bridge A')",
        "insert into SCALES (ID, NAME) values (402, 'Bridge B')",
        "insert into DICTIONARIES (ID, NAME) values (401, 'Cargo')",
        "insert into DICTIONARY_ITEMS (ID, ID_DICTIONARY, NAME) values (401, 401, 'Gravel')",
        "insert into DICTIONARY_ITEMS (ID, ID_DICTIONARY, NAME) values (402, 401, 'Sand ''wet'' 50%')",
        "insert into ELEMENT_TYPES (ID, NAME) values (401, 'Customers')",
        "insert into ELEMENTS (ID, NAME, ID_ELEMENT_TYPE) values (401, 'Alpha', 401)",
        "insert into ELEMENTS (ID, NAME, ID_ELEMENT_TYPE) values (402, 'Beta', 401)",
        "insert into ATTRIBUTE_TYPES (ID, NAME, ID_DICT_DATA_TYPE, ID_KIND) values (401, 'Cargo', 16, 401)",
        "insert into ATTRIBUTE_TYPES (ID, NAME, ID_DICT_DATA_TYPE, ID_KIND) values (402, 'Customer', 21, 401)",
        "insert into ATTRIBUTE_TYPES (ID, NAME, ID_DICT_DATA_TYPE) values (403, 'Loads', 11)",
        "insert into ATTRIBUTE_TYPES (ID, NAME, ID_DICT_DATA_TYPE) values (404, 'Sealed', 19)",
        "insert into ATTRIBUTE_TYPES (ID, NAME, ID_DICT_DATA_TYPE) values (405, 'Driver', 17)",
        "insert into ATTRIBUTE_TYPES (ID, NAME, ID_DICT_DATA_TYPE) values (406, 'Delivery date', 13)",
        "insert into ATTRIBUTE_TYPES (ID, NAME, ID_DICT_DATA_TYPE) values (407, 'Moisture', 12)",
        "insert into ATTRIBUTE_TYPES (ID, NAME, ID_DICT_DATA_TYPE) values (408, 'Remarks', 18)",
        "insert into WEIGHT_TYPES (ID, NAME) values (401, 'Delivery')",
        "insert into WEIGHT_TYPES (ID, NAME) values (402, 'Other')",
        "insert into WEIGHT_ATTR_TYPES (ID, ID_WEIGHTING_TYPE, ID_ATTRIBUTE_TYPE, NUMBER_ON_LIST) values (401, 401, 401, 1)",
        "insert into WEIGHT_ATTR_TYPES (ID, ID_WEIGHTING_TYPE, ID_ATTRIBUTE_TYPE, NUMBER_ON_LIST) values (402, 401, 402, 2)",
        "insert into WEIGHT_ATTR_TYPES (ID, ID_WEIGHTING_TYPE, ID_ATTRIBUTE_TYPE, NUMBER_ON_LIST) values (403, 401, 403, 3)",
        "insert into WEIGHT_ATTR_TYPES (ID, ID_WEIGHTING_TYPE, ID_ATTRIBUTE_TYPE, NUMBER_ON_LIST) values (404, 401, 404, 4)",
    };
    for (const QString& sql : rows)
        ExecSql(connection, sql);
    for (int i = 0; i < kCount; ++i) {
        const int id = 1000 + i;
        ExecSql(connection,
                QStringLiteral("insert into WEIGHTINGS (ID, ID_SCALE, ID_WEIGHTING_TYPE, WEIGHTING_KIND, VALUE_REAL, "
                               "VALUE_GROSS, VALUE_TARE, VALUE_NET, ID_UNIT, IS_DELETED, CREATION_DATE, ID_AUTHOR, "
                               "WEIGHTING_IDENT) values (?, ?, 401, ?, ?, ?, 4000, ?, 23, ?, ?, 1, ?)"),
                {id, i % 2 == 0 ? kScaleA : kScaleB, i % 3, Gross(i), Gross(i), Gross(i) - 4000, Deleted(i) ? 1 : 0,
                 Made(i), QStringLiteral("WX %1").arg(i)});
        const auto value = [&](int attribute, const char* column, const QVariant& v) {
            ExecSql(connection,
                    QStringLiteral("insert into WEIGHT_ATTR_VALUES (ID, ID_WEIGHTING, ID_ATTRIBUTE_TYPE, %1) values "
                                   "(next value for GEN_WEIGHT_ATTR_VALUES_ID, ?, ?, ?)")
                        .arg(QLatin1String(column)),
                    {id, attribute, v});
        };
        value(kCustomer, "VALUE_ID_ELEMENT", i % 2 == 0 ? kAlpha : kBeta);
        if (i % 3 != 2)
            value(kCargo, "VALUE_ID_DICT_ITEM", i % 3 == 0 ? kGravel : kSand);
        value(kLoads, "VALUE_INTEGER", i % 4);
        value(kSealed, "VALUE_BOOLEAN", i % 5 == 0 ? 1 : 0);
        value(kDriver, "VALUE_TEXT_100", QStringLiteral("Driver %1").arg(i % 7));
        value(kDelivery, "VALUE_DATE", QDate(2026, 11, 1 + i / 2));
        value(kMoisture, "VALUE_FLOAT", i / 10.0);
        if (i % 4 == 0)
            value(kRemarks, "VALUE_TEXT_500", QStringLiteral("checked at the gate\nload covered"));
    }
}
} // namespace ReportData
