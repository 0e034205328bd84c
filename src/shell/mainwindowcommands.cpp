// Main window commands that open a window, show it modally and free it.

#include "mainform.h"
#include "mainstate.h"
#include "maintestrecords.h"
#include "modal.h"
#include "stdtestform.h"

#include <QScopeGuard>

void TMainform::mnustdtestformClick()
{
    renewtestinfo();
    const auto freerecord = qScopeGuard([] { freetestinfo(); });
    Tstdtestfrm form(this, exemd5);
    form.initform();
    mv::showmodal(form);
}
