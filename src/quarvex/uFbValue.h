#pragma once
#include <QByteArray>
#include <QVariant>

#include <functional>
#include <ibase.h>

// Reads the whole content of a blob of the current transaction.
using TBlobReader = std::function<QByteArray(const ISC_QUAD&)>;

// How one result column is delivered by the client library (type without its nullable bit).
struct TFbColumnType {
    unsigned Type = 0;
    int SubType = 0;
    int Scale = 0;
    unsigned Length = 0;  // bytes of a fixed-length value
    unsigned CharSet = 0; // of text and text blobs
};

// Turns one non-null value in the client library's buffer layout into what the result grid shows:
// numbers, dates and times typed, text decoded, fixed-length text without its padding.
// Whether a column of this type holds numbers (shown right-aligned, NUMERIC as exact text included).
bool IsFbNumber(unsigned type);

QVariant FbValueToVariant(const TFbColumnType& column, const unsigned char* data,
                          const TBlobReader& readBlob);
