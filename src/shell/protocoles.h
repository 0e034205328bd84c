#pragma once
// The protocols window (form protocoleform): the ten rows of the table protocols,
// whose names and descriptions are only edited. Nothing here deletes a protocol: the
// tests name them, and the program relies on ids 1 to 10.

#include "referenceform.h"

namespace protocoles {
inline int editmode = 0;
inline bool transactional = false;
}

class Tprotocoleform final : public TReferenceform {
    Q_OBJECT
public:
    explicit Tprotocoleform(QWidget *parent = nullptr);

    using TReferenceform::btnediterClick;
};
