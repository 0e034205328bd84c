// The xy file of one stored test unit, written straight from the local store.

#include "mainform.h"

#include "dialogs.h"
#include "mainaskinput.h"
#include "mainstate.h"
#include "msgcatalog.h"
#include "resultchartrows.h"
#include "resultchartxyfile.h"
#include "sqliteaccess.h"
#include "utilities.h"

namespace {

// The unit typed; false when the user gives up. The text typed is kept for the next ask.
bool asktestunit(int &testunit)
{
    return askuntiltaken(msgtext(210), msgtext(211), directxyunit, TReopen::withtyped,
                         [&testunit](const QString &typed) -> std::optional<TResumeQuestion> {
                             qint32 error = 0;
                             testunit = strtointerr(typed, error);
                             if (error == -9)
                                 return badinput(mv::MessageKind::Confirmation);
                             return std::nullopt;
                         });
}

// The writer tells the unit and its rows, or that it has none.
bool writexyfile(int testunit, QString &path)
{
    if (!sqliteinuse || !DataModule2)
        return false;
    return xyfilecreate(testunit, chartrowsof(DataModule2->selectunitrows(testunit)), TXyRequest::direct,
                        path);
}

} // namespace

void TMainform::mnudirectxyClick()
{
    int testunit = 0;
    if (!asktestunit(testunit))
        return;
    QString path;
    mv::showmessage(writexyfile(testunit, path) ? msgtext(214) + path : msgtext(215));
}
