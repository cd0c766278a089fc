#pragma once
#include <QPixmap>
#include <QSize>

// Pictures of the small shell windows, drawn in code so that they stay sharp at any scale.
// The emblem of the login: a padlock over a weighing platform.
QPixmap LoginEmblem(QSize size, qreal pixelRatio);
// The product logo of the about window: a weighbridge with a vehicle under the program's name.
QPixmap ProductLogo(QSize size, qreal pixelRatio);
