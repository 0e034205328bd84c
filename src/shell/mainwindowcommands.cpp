// Main window commands that open a window, show it modally and free it.

#include "mainform.h"
#include "mainstate.h"
#include "maintestrecords.h"
#include "modal.h"
#include "owners.h"
#include "protocoles.h"
#include "stdtestform.h"
#include "testers.h"

#include <QScopeGuard>

void TMainform::mnustdtestformClick()
{
    renewtestinfo();
    const auto freerecord = qScopeGuard([] { freetestinfo(); });
    Tstdtestfrm form(this, exemd5);
    form.initform();
    mv::showmodal(form);
}

void TMainform::mnuownersClick()
{
    Townerform form(this);
    mv::showmodal(form);
}

void TMainform::mnutestersClick()
{
    Ttesterform form(this);
    mv::showmodal(form);
}

void TMainform::mnuprotocolesClick()
{
    Tprotocoleform form(this);
    mv::showmodal(form);
}
