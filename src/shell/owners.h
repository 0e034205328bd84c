#pragma once
// The owners window (form ownerform): the table owners, whose rows are inserted,
// edited and deleted; an owner still named by a camera is not deleted.

#include "referenceform.h"

namespace owners {
inline int editmode = 0;
inline bool transactional = false;
}

class Townerform final : public TReferenceform {
    Q_OBJECT
public:
    explicit Townerform(QWidget *parent = nullptr);

    using TReferenceform::btnediterClick;
    using TReferenceform::btninsertionClick;
    using TReferenceform::btnsupprimerClick;
};
