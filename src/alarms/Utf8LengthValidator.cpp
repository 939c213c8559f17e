/*
 * Accepts input only while its UTF-8 encoding fits within m_maxBytes bytes.
 */
#include "alarms/Utf8LengthValidator.h"

QValidator::State Utf8LengthValidator::validate(QString& input, int&) const {
    return input.toUtf8().size() <= m_maxBytes ? Acceptable : Invalid;
}
