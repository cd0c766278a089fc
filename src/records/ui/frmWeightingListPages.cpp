// The chart and photos pages of the weighings list, and their scale and type filters.
#include "frmWeightingList.h"

#include "records/cManagerChartWeightingList.h"
#include "records/cManagerPhotoWeightingList.h"
#include "shell/frmAppMessages.h"
#include "shell/uFileDialogs.h"
#include "uPhotoCards.h"

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateTimeAxis>
#include <QDir>
#include <QFileInfo>
#include <QLineSeries>
#include <QScatterSeries>
#include <QTabWidget>
#include <QValueAxis>

#include <algorithm>

// Sets up the chart page with three series that share one date axis and one value axis. The line
// and the round points show the same kept weighings, and the red points show the deleted ones.
// Each series is added to the chart before it is attached to the axes, because QtCharts attaches
// only series that the chart already holds. The page's tab title is left empty here.
void TFormWeightingList::BuildChartPage()
{
    m_chart = new QChart;
    m_chart->setObjectName(QStringLiteral("chartWeightings"));
    m_points = new QScatterSeries(m_chart);
    m_points->setMarkerSize(8);
    m_line = new QLineSeries(m_chart);
    m_deleted = new QScatterSeries(m_chart);
    m_deleted->setMarkerSize(8);
    m_deleted->setColor(QColor(0xc0, 0x30, 0x30));
    m_axisDate = new QDateTimeAxis(m_chart);
    // The date labels use the short date-time format of the current locale.
    m_axisDate->setFormat(QLocale().dateTimeFormat(QLocale::ShortFormat));
    m_axisDate->setTickCount(6);
    m_axisValue = new QValueAxis(m_chart);
    m_chart->addAxis(m_axisDate, Qt::AlignBottom);
    m_chart->addAxis(m_axisValue, Qt::AlignLeft);
    for (QXYSeries* series : {static_cast<QXYSeries*>(m_line), static_cast<QXYSeries*>(m_points),
                              static_cast<QXYSeries*>(m_deleted)}) {
        m_chart->addSeries(series);
        series->attachAxis(m_axisDate);
        series->attachAxis(m_axisValue);
    }
    chartView = new QChartView(m_chart, pages);
    chartView->setObjectName(QStringLiteral("tsChart"));
    chartView->setRenderHint(QPainter::Antialiasing);
    // Dragging a rectangle zooms into it. ActChartDefSize undoes this with zoomReset.
    chartView->setRubberBand(QChartView::RectangleRubberBand);
    pages->addTab(chartView, QString());
}

void TFormWeightingList::RetranslateChart()
{
    m_points->setName(tr("Value - points"));
    m_line->setName(tr("Value - line"));
    m_deleted->setName(tr("Deleted weighings"));
    //% "Value"
    m_axisValue->setTitleText(qtTrId("strtxtFormWeightingList017"));
    //% "Weighing date"
    m_axisDate->setTitleText(qtTrId("strtxtFormWeightingList018"));
}

void TFormWeightingList::RefreshChart()
{
    QDateTime start, stop;
    if (!ReadPeriod(start, stop))
        return;
    // The flag is cleared before the read, so a failed read is not tried again on each page
    // switch. It is tried again only after something marks the chart stale.
    m_chartStale = false;
    TManagerChartWeightingList& chart = *m_context.Chart;
    const bool read = chart.Refresh(start, stop);
    // The x value is the creation time in milliseconds since the epoch, which is the unit a
    // QDateTimeAxis plots. The y value is the net weight.
    const auto points = [](const TItemList<TWeighting>& list) {
        QList<QPointF> result;
        result.reserve(qsizetype(list.size()));
        for (const auto& w : list)
            result.append(QPointF(double(w->CreationDate().toMSecsSinceEpoch()), w->ValueNet()));
        return result;
    };
    const QList<QPointF> shown = points(chart.List());
    m_points->replace(shown);
    m_line->replace(shown);
    m_deleted->replace(points(chart.DeletedList()));
    // The axes are fitted to the new points before any warning is shown, so the chart is already
    // redrawn when the message appears.
    ActChartDefSize();
    if (!read)
        //% "The weighings could not be read from the database. The reason is in the program's log."
        ShowWarning(qtTrId("strtxtFormWeightingList034"), this);
}

void TFormWeightingList::ActChartDefSize()
{
    const TManagerChartWeightingList& chart = *m_context.Chart;
    // Clears any rubber-band or button zoom before the ranges are set.
    m_chart->zoomReset();
    if (chart.HasSinglePoint()) {
        // One weighing: a day's window around it and a little room above and below.
        const qint64 span = qint64(0.3 * 24 * 3600 * 1000);
        m_axisDate->setRange(QDateTime::fromMSecsSinceEpoch(chart.FirstDate().toMSecsSinceEpoch() - span),
                             QDateTime::fromMSecsSinceEpoch(chart.LastDate().toMSecsSinceEpoch() + span));
        m_axisValue->setRange(chart.FirstNet() - 10, chart.FirstNet() + 10);
    } else {
        // Every weighing in view, with a margin.
        double low = 0, high = 0;
        bool any = false;
        // Deleted weighings count too, so the red points also stay in view. The first weighing
        // seeds low and high through the 'any' flag.
        for (const auto* list : {&chart.List(), &chart.DeletedList()})
            for (const auto& w : *list) {
                low = any ? std::min(low, w->ValueNet()) : w->ValueNet();
                high = any ? std::max(high, w->ValueNet()) : w->ValueNet();
                any = true;
            }
        QDateTime first = chart.FirstDate(), last = chart.LastDate();
        // With no dates (an empty period) the axis shows the last seven days, and the value axis
        // shows 0 to 100.
        if (!first.isValid())
            first = QDateTime::currentDateTime().addDays(-7);
        if (!last.isValid())
            last = QDateTime::currentDateTime();
        // The margin is 1/20 of the span, with a floor of one minute. For example, a 10-day span
        // gives 864,000,000 / 20 = 43,200,000 ms (12 h) on each side. Likewise, nets of 1200 and
        // 3400 give room = max(110, 10) = 110, so the range is 1090 to 3510 before
        // applyNiceNumbers rounds it to tick-friendly bounds.
        const qint64 margin = std::max<qint64>((last.toMSecsSinceEpoch() - first.toMSecsSinceEpoch()) / 20, 60000);
        m_axisDate->setRange(first.addMSecs(-margin), last.addMSecs(margin));
        const double room = std::max((high - low) / 20, 10.0);
        m_axisValue->setRange(any ? low - room : 0, any ? high + room : 100);
        m_axisValue->applyNiceNumbers();
    }
    // Whole numbers unless the weights lie close together.
    m_axisValue->setLabelFormat(m_axisValue->max() - m_axisValue->min() >= 50 ? QStringLiteral("%.0f")
                                                                               : QStringLiteral("%.2f"));
    // A factor below 1 zooms out. 0.9 widens the view by about 11%, so points at the edges do not
    // sit on the plot border.
    m_chart->zoom(0.9);
}

void TFormWeightingList::ActChartZoomIn()
{
    m_chart->zoom(1.25);
}

void TFormWeightingList::ActChartZoomOut()
{
    // This is not the inverse of ZoomIn: zooming in and then out leaves 1.25 × 0.75 = 0.9375 of
    // the earlier scale.
    m_chart->zoom(0.75);
}

void TFormWeightingList::ActChartSave()
{
    const QString png = tr("PNG pictures (*.png)");
    const QString bmp = tr("Bitmaps (*.bmp)");
    QString filter = png;
    QString path = FileDialogs::AskSaveFile(this, actChartSave->text(), tr("chart") + QStringLiteral(".png"),
                                            png + QStringLiteral(";;") + bmp, &filter);
    if (path.isEmpty())
        return;
    // A suffix is added only when the user typed none, and it follows the filter that was picked.
    // A name typed with its own suffix keeps it, and QPixmap::save picks the format from that
    // suffix.
    if (QFileInfo(path).suffix().isEmpty())
        path += filter == bmp ? QStringLiteral(".bmp") : QStringLiteral(".png");
    // grab() renders the view as it is shown, including the current zoom.
    if (!chartView->grab().save(path))
        //% "The file %s could not be written: %s"
        ShowWarning(qtTrId("strtxtTableExport002")
                        .replace(QLatin1String("%s"), QDir::toNativeSeparators(path))
                        .replace(QLatin1String("%s"), tr("unknown picture type or no access")),
                    this);
}

void TFormWeightingList::BuildPhotosPage()
{
    photoCards = new TPhotoCards(pages);
    photoCards->setObjectName(QStringLiteral("tsPhotos"));
    TManagerPhotoWeightingList& photos = *m_context.Photos;
    // Cards are built on demand from a row index into the photo manager's pictures. A row out of
    // range gives an empty card. The lambda holds a reference to the manager, so the manager must
    // outlive photoCards.
    photoCards->SetSource(&photos.Source(), [&photos](int row) {
        TPhotoCards::TCard card;
        const auto& pictures = photos.Pictures();
        if (row < 0 || row >= int(pictures.size()))
            return card;
        const auto& picture = *pictures[size_t(row)];
        card.Content = picture.Content();
        card.Description = picture.Description();
        card.Key = picture.Id();
        return card;
    });
    connect(photoCards, &TPhotoCards::Activated, this, [this] { ActEdit(); });
    pages->addTab(photoCards, QString());
}

void TFormWeightingList::RefreshPhotos()
{
    QDateTime start, stop;
    if (!ReadPeriod(start, stop))
        return;
    // Same rule as the chart: the stale flag is cleared even if the read then fails.
    m_photosStale = false;
    const bool read = m_context.Photos->Refresh(start, stop);
    // Tells the cards that the pictures were read again, so they rebuild from the provider.
    photoCards->DataChanged();
    if (!read)
        ShowWarning(qtTrId("strtxtFormWeightingList034"), this);
}

void TFormWeightingList::FillChoosers()
{
    // The chosen ids are read before clearing, because clear() and ScaleChosen both empty the
    // boxes.
    const int scale = cbScale->currentData().toInt();
    const int type = cbWeightingType->currentData().toInt();
    cbScale->clear();
    //% "All scales"
    cbScale->addItem(qtTrId("strtxtFormWeightingList003"), 0);
    if (m_context.Scales)
        for (const auto& item : m_context.Scales())
            cbScale->addItem(item.Name, item.Id);
    // findData returns -1 when the remembered scale is gone, and max turns that into index 0, "All
    // scales" (id 0).
    cbScale->setCurrentIndex(std::max(0, cbScale->findData(scale)));
    // Rebuilds the type list for the restored scale before the remembered type is looked up in it.
    ScaleChosen();
    cbWeightingType->setCurrentIndex(std::max(0, cbWeightingType->findData(type)));
}

void TFormWeightingList::ScaleChosen()
{
    const int scale = cbScale->currentData().toInt();
    // Id 0 is the "All scales" entry. Both managers get the same scale, so the chart and the
    // photos always filter alike.
    m_context.Chart->Filter().SetIdScale(scale);
    m_context.Photos->Filter().SetIdScale(scale);
    cbWeightingType->clear();
    //% "All types"
    cbWeightingType->addItem(qtTrId("strtxtFormWeightingList004"), 0);
    if (m_context.WeightingTypesOfScale)
        for (const auto& item : m_context.WeightingTypesOfScale(scale))
            cbWeightingType->addItem(item.Name, item.Id);
    // The type list depends on the scale, so both type filters go back to 0 ("All types").
    m_context.Chart->Filter().SetIdWeightingType(0);
    m_context.Photos->Filter().SetIdWeightingType(0);
    m_chartStale = m_photosStale = true;
    // pages is null until the pages are built. When the chart or photos page is on screen,
    // PageChanged reads it now; the list page is not touched.
    if (pages && pages->currentIndex() != PageWeighings)
        PageChanged();
}
