/*
 * Defines the link log category; messages below info level are off unless the logging rules turn
 * them on.
 */
#include "uScaleLinkLog.h"

Q_LOGGING_CATEGORY(lcScaleLink, "ortavel.scalelink", QtInfoMsg)
