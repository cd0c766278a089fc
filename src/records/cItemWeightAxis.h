#pragma once
#include "data/cItemListModel.h"
#include "data/uItemDbBase.h"

// One weight reading of an axle.
class TItemWeightAxisDetail : public TItemDBBase {
    Q_GADGET
    Q_PROPERTY(int IdWeightingAxes READ IdWeightingAxes WRITE SetIdWeightingAxes)
    Q_PROPERTY(double ValueReal READ ValueReal WRITE SetValueReal)
    Q_PROPERTY(QDateTime MeasureTime READ MeasureTime WRITE SetMeasureTime)
    Q_PROPERTY(int ItemIndex READ ItemIndex WRITE SetItemIndex)
public:
    const QMetaObject* MetaObject() const override { return &staticMetaObject; }

    int IdWeightingAxes() const { return m_idWeightingAxes; }
    void SetIdWeightingAxes(int v) { Assign(m_idWeightingAxes, v); }
    double ValueReal() const { return m_valueReal; }
    void SetValueReal(double v) { Assign(m_valueReal, v); }
    QDateTime MeasureTime() const { return m_measureTime; }
    void SetMeasureTime(const QDateTime& v) { Assign(m_measureTime, v); }
    int ItemIndex() const { return m_itemIndex; }
    void SetItemIndex(int v) { Assign(m_itemIndex, v); }

    void CopyFrom(const TItemDBBase& source) override;
    void LoadFromQuery(const IDbRow& row, bool withName = false) override;

private:
    int m_idWeightingAxes = 0;
    double m_valueReal = 0;
    QDateTime m_measureTime;
    int m_itemIndex = 0;
};

// One photo taken for an axle by camera 1..4.
class TPhotoDB : public TItemDBBase {
    Q_GADGET
    Q_PROPERTY(int IdWeightingAxes READ IdWeightingAxes WRITE SetIdWeightingAxes)
    Q_PROPERTY(int CameraNbr READ CameraNbr WRITE SetCameraNbr)
    Q_PROPERTY(QString FilePath READ FilePath WRITE SetFilePath)
public:
    const QMetaObject* MetaObject() const override { return &staticMetaObject; }

    int IdWeightingAxes() const { return m_idWeightingAxes; }
    void SetIdWeightingAxes(int v) { Assign(m_idWeightingAxes, v); }
    int CameraNbr() const { return m_cameraNbr; }
    void SetCameraNbr(int v) { Assign(m_cameraNbr, v); }
    QString FilePath() const { return m_filePath; }
    void SetFilePath(const QString& v) { Assign(m_filePath, v); }
    // The JPEG bytes of a photo taken for the database: kept here until the weighing is stored,
    // never in a file that another weighing or station could overwrite.
    const QByteArray& Content() const { return m_content; }
    void SetContent(const QByteArray& v) { m_content = v; }

    void CopyFrom(const TItemDBBase& source) override;

private:
    int m_idWeightingAxes = 0;
    int m_cameraNbr = 0;
    QString m_filePath;
    QByteArray m_content;
};

// One axle (or wheel, or indicator channel) with the readings that make it up.
class TItemWeightAxis : public TItemDBBase {
    Q_GADGET
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(QString UnitText READ UnitText WRITE SetUnitText)
    Q_PROPERTY(int IdWeighting READ IdWeighting WRITE SetIdWeighting)
    Q_PROPERTY(int AxisNumber READ AxisNumber WRITE SetAxisNumber)
    Q_PROPERTY(double ValueReal READ ValueReal WRITE SetValueReal)
    Q_PROPERTY(int WeighingNumber READ WeighingNumber WRITE SetWeighingNumber)
public:
    const QMetaObject* MetaObject() const override { return &staticMetaObject; }

    QString Caption() const { return m_caption; }
    void SetCaption(const QString& v) { Assign(m_caption, QStringLiteral("  ") + v); }
    QString UnitText() const { return m_unitText; }
    void SetUnitText(const QString& v) { Assign(m_unitText, v + QStringLiteral("  ")); }
    int IdWeighting() const { return m_idWeighting; }
    void SetIdWeighting(int v) { Assign(m_idWeighting, v); }
    int AxisNumber() const { return m_axisNumber; }
    void SetAxisNumber(int v) { Assign(m_axisNumber, v); }
    double ValueReal() const { return m_valueReal; }
    void SetValueReal(double v) { Assign(m_valueReal, v); }
    int WeighingNumber() const { return m_weighingNumber; }
    void SetWeighingNumber(int v) { Assign(m_weighingNumber, v); }
    int ChannelStatus() const { return m_channelStatus; }
    void SetChannelStatus(int v) { m_channelStatus = v; }

    TItemList<TItemWeightAxisDetail>& Details() { return m_details; }
    const TItemList<TItemWeightAxisDetail>& Details() const { return m_details; }
    TItemList<TPhotoDB>& Photos() { return m_photos; }
    const TItemList<TPhotoDB>& Photos() const { return m_photos; }

    // With replace on and a reading present, the first reading takes the new value (one reading
    // per indicator channel); otherwise a new reading is appended.
    void AddReading(bool replace, const QDateTime& time, double weight);
    // The axle's weight from its readings: the (optionally smoothed) peak on the scale's division.
    double CalcAxisValue(bool doFilter, double plotValue) const;

    void CopyFrom(const TItemDBBase& source) override;
    void LoadFromQuery(const IDbRow& row, bool withName = false) override;

    // Grid columns: caption, number, weight, unit; all writable.
    static QList<TItemListModel<TItemWeightAxis>::TColumn> Columns();

private:
    QString m_caption;
    QString m_unitText;
    int m_idWeighting = 0;
    int m_axisNumber = 0;
    double m_valueReal = 0;
    int m_weighingNumber = 1;
    int m_channelStatus = 0;
    TItemList<TItemWeightAxisDetail> m_details;
    TItemList<TPhotoDB> m_photos;
};
