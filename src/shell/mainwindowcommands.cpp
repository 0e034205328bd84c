// Main window commands that open a window, show it modally and free it.

#include "mainform.h"

#include "connect.h"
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

void TMainform::mnuconnectionparamsClick()
{
    const auto cleared = qScopeGuard([] { connectionform = nullptr; });
    Tconnectionform form(*this);
    connectionform = &form;
    mv::showmodal(form);
}
