#pragma once

#include <QValidator>

// Refuses any input whose UTF-8 form is longer than the field it is stored in.
class Utf8LengthValidator : public QValidator {
public:
    Utf8LengthValidator(int maxBytes, QObject* parent = nullptr)
        : QValidator(parent), m_maxBytes(maxBytes) {}

    State validate(QString& input, int& pos) const override;

private:
    int m_maxBytes;
};
