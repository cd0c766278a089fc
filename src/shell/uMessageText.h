#pragma once
#include <QString>
#include <QVariantList>

// Fills the printf-style placeholders of a message text (%s, %d, %i, %u, %f with an optional
// precision such as %.2f) in order with args; "%%" gives "%". The texts of all three languages
// keep their placeholders in the same order, so one call serves every language. A placeholder
// without an argument stays as it is, so a missing value shows instead of crashing.
QString FormatMessage(const QString& text, const QVariantList& args);
