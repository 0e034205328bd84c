// The result string of a protocol window: written from the nominal and result edits
// of its rows, read back into the result edits or into the window class's value list.

#include "protocolform.h"

#include "dialogs.h"
#include "fieldtext.h"
#include "mainlog.h"
#include "mainstates.h"
#include "msgcatalog.h"
#include "resultstring.h"
#include "sqliteaccess.h"
#include "testsformresult.h"
#include "utilities.h"

#include <QLineEdit>

#include <ranges>

// Gives one list per group, in group order, of the nominal edits' shown texts. The readers match
// rows against these, so the speed tables must be shown first.
template <class Kind> QList<QStringList> TProtocolform<Kind>::groupnominaltexts()
{
    QList<QStringList> groups;
    for (const TResultgroup *group : this->resultgroups()) {
        groups.append(QStringList());
        for (const QLineEdit *nominal : group->nominals)
            groups.back() << nominal->text();
    }
    return groups;
}

template <class Kind> void TProtocolform<Kind>::btnenregistrerClick()
{
    // In interface-test mode the click is only logged and passed on to the base.
    if (interfacetestmode) {
        logselftest(QStringLiteral("btn result string"));
        Kind::btnenregistrerClick();
        return;
    }
    // Each row pairs its nominal text with its result text, one list per group.
    QList<QList<TResultpair>> rows;
    for (const TResultgroup *group : this->resultgroups()) {
        rows.append(QList<TResultpair>());
        for (qsizetype row = 0; row < group->nominals.size(); ++row)
            rows.back() << TResultpair{group->nominals[row]->text(), group->results[row]->text()};
    }
    const QString resultstring = writeresultstring(traits.protocol, rows);
    // A string at or beyond the width is refused and the message gives the excess. One 3 over
    // shows 3; one exactly at the width shows 0 and is still refused.
    if (resultstring.size() >= resultstringwidth) {
        mv::showmessage(msgtext(203) + QString::number(resultstring.size() - resultstringwidth));
        return;
    }
    // The string goes into the current test result if there is one, then into the shown edit.
    if (currenttestresult)
        currenttestresult->setresultstring(resultstring);
    mv::showtext(*this->edresultstring, resultstring);
    Kind::btnenregistrerClick();
}

// Each row's value into its edit, counted; a row without value is emptied. The infra
// rows of an extended window come first.
template <class Kind>
void TProtocolform<Kind>::showresultvalues(const QString &resultstring,
                                           void (TForminterface::*count)(qint32, qint32))
{
    // The values are indexed globally by offset plus row. An empty list leaves every edit
    // untouched.
    const QList<std::optional<QString>> values =
        readresultvalues(resultstring, groupnominaltexts(), TResultreading::display, &findfield);
    if (values.isEmpty())
        return;
    for (const TResultgroup *group : this->resultgroups() | std::views::reverse) {
        for (qsizetype row = 0; row < group->results.size(); ++row) {
            const std::optional<QString> &value = values[group->offset + row];
            if (!value) {
                group->results[row]->clear();
                continue;
            }
            group->results[row]->setText(*value);
            (this->*count)(1, 0);
        }
    }
}

template <class Kind> void TProtocolform<Kind>::displayrecords(const QString &resultstring)
{
    // A string shorter than readableresultlength is ignored and does not mark the string loaded.
    if (resultstring.size() < readableresultlength)
        return;
    this->setresultstringloaded(true);
    showresultvalues(resultstring, &TForminterface::addnbdisplayed);
}

template <class Kind> void TProtocolform<Kind>::fillrecordfields(const QString &resultstring)
{
    showresultvalues(resultstring, &TForminterface::addnbmodified);
}

template <class Kind> void TProtocolform<Kind>::analyseresultfield(const QString &resultstring)
{
    // The list is replaced. A missing value becomes an empty string, so positions keep their row
    // indices.
    QStringList &list = resultvalues(traits.protocol);
    list.clear();
    for (const std::optional<QString> &value :
         readresultvalues(resultstring, groupnominaltexts(), TResultreading::analysis, &findfield))
        list << value.value_or(QString());
}

// Instantiates, for both kinds, the members defined here.
template void TProtocolform<TStdProtocolform>::btnenregistrerClick();
template void TProtocolform<TStdProtocolform>::displayrecords(const QString &);
template void TProtocolform<TStdProtocolform>::fillrecordfields(const QString &);
template void TProtocolform<TStdProtocolform>::analyseresultfield(const QString &);
template void TProtocolform<TExtprotocolform>::btnenregistrerClick();
template void TProtocolform<TExtprotocolform>::displayrecords(const QString &);
template void TProtocolform<TExtprotocolform>::fillrecordfields(const QString &);
template void TProtocolform<TExtprotocolform>::analyseresultfield(const QString &);
