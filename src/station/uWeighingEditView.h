#pragma once
#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

class TCustomScale;
class TScale;

// What the edit window of a stored weighing shows besides its editors, in the active language.
struct TWeighingEditView {
    struct TWeightRow {
        QString Caption;
        QString Value;
    };
    QString Caption;
    // Why the weighing is shown read-only (deleted, with when and by whom; or a user who may
    // only read it); empty when it can be changed.
    QString ReadOnlyNotice;
    // Top to bottom: an axle weighing has one row (its total), single and double weighings three.
    QList<TWeightRow> Weights;
    QString Author1;
    QString Author2; // empty without a second pass
    QString Date1;
    QString Date2;
    // Wheel and channel scales name their entries; empty for axles (the window's own captions).
    QString AxlePageTitle;
    QString AxleListTitle;
};

namespace WeighingEditView {

// Takes the settings of the program's scale that the weighing is shown with (decimals, kind of
// entries, filtering of readings); a scale that is gone (null) leaves the defaults.
void ApplyScale(TCustomScale& scale, const TScale* programScale);
// Gives the loaded axles their captions ("Axle 1", "Wheel 1", "Channel 1") and the unit,
// without marking them changed.
void NameAxles(TCustomScale& scale, const QString& unit);
// mayEdit: the user may change the weighing (a deleted one is read-only anyway).
TWeighingEditView Make(const TCustomScale& scale, const QString& unit,
                       const std::function<QString(int idUser)>& userName, bool mayEdit = true);

// A weight with the scale's decimals, a blank and the unit.
QString WeightText(int decimals, double value, const QString& unit);
QString GroupCaption(int weighingNumber);
QString AxleCaption(int entryKind, int number);

// Writes content to a new file with a unique name in the user's private view folder, so that
// another program can open it; empty when it cannot be written. The suffix follows the picture's
// format, else fallbackName's.
QString WriteViewCopy(const QByteArray& content, const QString& fallbackName);

} // namespace WeighingEditView
