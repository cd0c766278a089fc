#pragma once
#include <QPixmap>
#include <QSize>

enum class TMessageKind { Error, Information, Question, Warning, Saved };

// The picture of each message kind, drawn in code so that it stays sharp at any screen scale:
// a symbol of about 52 pixels centred in an area of the given size.
QPixmap MessageIcon(TMessageKind kind, const QSize& area, qreal devicePixelRatio);
