// Main window commands that open a window, show it modally and free it (the
// diagnostic frees itself). The Database windows open only on a connected database.

#include "mainform.h"

#include "about.h"
#include "camerasform.h"
#include "colorsform.h"
#include "connect.h"
#include "diagnose.h"
#include "mainserverrequired.h"
#include "mainstate.h"
#include "maintestrecords.h"
#include "modal.h"
#include "owners.h"
#include "protocoles.h"
#include "stdtestform.h"
#include "testers.h"
#include "testsform.h"

#include <QScopeGuard>

void TMainform::mnustdtestformClick()
{
    renewtestinfo();
    // Declared before the form, this guard runs after the form is destroyed, so the form never
    // outlives its test record.
    const auto freerecord = qScopeGuard([] { freetestinfo(); });
    Tstdtestfrm form(this, exemd5);
    form.initform();
    mv::showmodal(form);
}

// The window's close has freed the test record already.
void TMainform::mnutestsClick()
{
    if (!databaserequired())
        return;
    renewtestinfo();
    const auto freerecord = qScopeGuard([] { freetestinfo(); });
    {
        Ttestform form(this);
        form.initform(1);
        mv::showmodal(form);
    }
}

void TMainform::mnuconnectionparamsClick()
{
    Tconnectionform form(*this);
    // connectionform points at the form only while it is shown: the guard, declared after the
    // form, clears it before the form is destroyed.
    connectionform = &form;
    const auto forget = qScopeGuard([] { connectionform = nullptr; });
    mv::showmodal(form);
}

void TMainform::mnuownersClick()
{
    // As with the other Database windows, databaserequired decides whether anything opens.
    if (!databaserequired())
        return;
    Townerform form(this);
    mv::showmodal(form);
}

void TMainform::mnutestersClick()
{
    if (!databaserequired())
        return;
    Ttesterform form(this);
    mv::showmodal(form);
}

void TMainform::mnuprotocolesClick()
{
    if (!databaserequired())
        return;
    Tprotocoleform form(this);
    mv::showmodal(form);
}

void TMainform::mnucamerasClick()
{
    if (!databaserequired())
        return;
    Tcameraform form(this);
    mv::showmodal(form);
}

void TMainform::mnucolinrangeClick() { showcolorform(0); }

void TMainform::mnucolalertClick() { showcolorform(1); }

void TMainform::mnucolproblemClick() { showcolorform(2); }

// kind is 0, 1 or 2, coming from mnucolinrangeClick, mnucolalertClick and mnucolproblemClick in
// turn; it is set before the form is shown.
void TMainform::showcolorform(qint32 kind)
{
    TColorform form(this);
    // Colorform is set and cleared the same way as connectionform, so it is non-null only while
    // this form is shown.
    Colorform = &form;
    const auto forget = qScopeGuard([] { Colorform = nullptr; });
    form.setkind(kind);
    mv::showmodal(form);
}

void TMainform::mnuaboutClick()
{
    TAboutForm box(this);
    // aboutform is non-null only while the box is shown; the guard clears it before the box is
    // destroyed.
    aboutform = &box;
    const auto forget = qScopeGuard([] { aboutform = nullptr; });
    mv::showmodal(box);
}

void TMainform::mnudiagnosticClick()
{
    auto *form = new TdiagnoseForm(this);
    mv::showmodal(*form);
}
