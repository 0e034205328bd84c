// The cameras window's statements: the checks of the fields, the 19 values the insert
// and the update take, and the edit command with its fixed fault text.

#include "camerasform.h"

#include "dialogs.h"
#include "fieldtext.h"
#include "msgcatalog.h"
#include "utilities.h"

#include <QLineEdit>

// Messages 218 and 216 come from the checks themselves; an empty make becomes "0".
int Tcameraform::checkfields()
{
    const camerasform::TCameraFaults faults = camerasform::camerafaults(
        {edittext("dbebrand"), edittext("dbemodel"), edittext("dbesnlens"), edittext("dbeidbody"),
         edittext("dbeshutter"), edittext("dbelens_model"), edittext("dbefocal"), edittext("dbemax_diaph_values"),
         edittext("dbcbformat"), edittext("dbcbtype"), edittext("DBcbtypshutter"), edittext("dbenbr_speeds")});
    for (int message : faults.messages)
        mv::showmessage(msgtext(message));
    zeroemptymake();
    return faults.count;
}

void Tcameraform::zeroemptymake()
{
    if (edittext("dbemake").isEmpty())
        mv::showtext(*lineedit("dbemake"), QStringLiteral("0"));
}

// The statements take the owner as an unsigned 16-bit value.
TCameraRecord Tcameraform::record() const
{
    return {.brand = edittext("dbebrand"),
            .focal = edittext("dbefocal"),
            .idowner = quint16(idowner),
            .lens_model = edittext("dbelens_model"),
            .make = strtoint(edittext("dbemake")),
            .max_diaph_values = edittext("dbemax_diaph_values"),
            .model = edittext("dbemodel"),
            .nbr_speeds = strtoint(edittext("dbenbr_speeds")),
            .other = edittext("dbeother"),
            .shutter = edittext("dbeshutter"),
            .sn_body = edittext("dbesnbody"),
            .sn_lens = edittext("dbesnlens"),
            .variation = edittext("dbevariation"),
            .type = edittext("dbcbtype"),
            .format = edittext("dbcbformat"),
            .shutter_type = edittext("DBcbtypshutter"),
            .comments = edittext("DBMemo1"),
            .idbody = edittext("dbeidbody"),
            .modelandidbody = edittext("dbemodelandidbody")};
}

void Tcameraform::storedshown(const QSqlRecord & /*stored*/, const QList<QWidget *> & /*replaced*/)
{
    ownerfromidedit();
    zeroemptymake();
}

SqlStatement Tcameraform::insertstatement() const { return TMySQLSyntax::insertcamera(record()); }

SqlStatement Tcameraform::updatestatement(int recordid) const
{
    return TMySQLSyntax::updatecamera(recordid, record());
}

// The fault text is fixed, in every language.
void Tcameraform::btnmodifierClick()
{
    editrecord([](int faults) {
        return QStringLiteral("certains champs sont vides : ") + QString::number(faults)
               + QStringLiteral(" ; veuillez les renseigner");
    });
}
