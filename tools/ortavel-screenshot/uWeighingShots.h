#pragma once
#include <QString>

class TFormMainBrimora;

// Pictures of the weighings list: sample weighings stored through the station's own save (each
// active scale, every kind, a photo per axle), then the list opened on one of its pages.
namespace WeighingShots {

// Stores the samples as the logged-in operator; the photos go to photoFolder. False with a
// message when a save fails.
bool StoreSamples(const QString& photoFolder, QString& error);
// Opens the weighings list on page (0 weighings, 1 chart, 2 photos) with the latest weighing
// focused and its details shown.
void OpenList(TFormMainBrimora& main, int page);
// Opens the edit window of the list's focused weighing on page (0 data, 1 axles, 2 history), its
// first axle chosen; it stays open (modal) until it is closed.
void OpenEdit(TFormMainBrimora& main, int page);

} // namespace WeighingShots
