#pragma once
// The testers window (form testerform): the table testers, whose rows are inserted,
// edited and deleted; a tester still named by a test is not deleted.

#include "referenceform.h"

namespace testers {
inline int editmode = 0;
inline bool transactional = false;
}

class Ttesterform final : public TReferenceform {
    Q_OBJECT
public:
    explicit Ttesterform(QWidget *parent = nullptr);

    using TReferenceform::btnediterClick;
    using TReferenceform::btninsertionClick;
    using TReferenceform::btnsupprimerClick;
};
