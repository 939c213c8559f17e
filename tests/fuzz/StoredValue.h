#pragma once

#include "FuzzInput.h"

#include <QVariant>

// A binary value as the settings file gives it back: a byte string, or plain text when a hand
// edit dropped the binary mark. The first byte of the input chooses which.
inline QVariant StoredValue(const uint8_t* data, size_t size) {
    const bool asText = TakeFront<uint8_t>(data, size) & 1;
    const QByteArray bytes = FuzzBytes(data, size);
    return asText ? QVariant(QString::fromUtf8(bytes)) : QVariant(bytes);
}
