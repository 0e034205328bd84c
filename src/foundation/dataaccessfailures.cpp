// What the windows tell after a statement, a record or a cancel failed, and what is
// left of their changes: a row another user holds, a deadlock, a lost connection.

#include "dataaccess.h"

#include "dialogs.h"
#include "msgcatalog.h"

#include <QScopeGuard>

// Qt keeps a connection open after the server dropped its session: only a statement
// tells.
bool TDataModule1::connectionanswers()
{
    const mv::DbConnection *connection = modeconnection();
    return connection && connection->answers();
}

// The connection is asked first: a statement on a session that is gone fails with the
// client's error, or with none once the connection was closed.
TFailurefate TDataModule1::statementfailure(bool changesheld, bool deleting)
{
    const TFailurefate fate = !connectionanswers()     ? TFailurefate::lost
                              : execerror == deadlock ? TFailurefate::undone
                                                      : TFailurefate::pending;
    QString text = msgtext(235) + (execerror != 0 ? QString::number(execerror) : QString());
    if (fate == TFailurefate::lost)
        text += '\n' + msgtext(changesheld ? 1369 : 1371);
    else if (execerror == lockwaittimeout)
        text += '\n' + msgtext(deleting ? 1380 : 1372);
    else if (fate == TFailurefate::undone)
        text += '\n' + msgtext(1373);
    mv::showmessage(text, mv::MessageKind::Error);
    return fate;
}

// A save the server stopped answering in has already been told as one that may have
// been written: it is not called unwritten here.
TFailurefate TDataModule1::savefailure()
{
    if (!connectionanswers()) {
        mv::showmessage(msgtext(saveerror.maybewritten() ? 1371 : 1369), mv::MessageKind::Error);
        return TFailurefate::lost;
    }
    if (saveerror.code == deadlock) {
        mv::showmessage(msgtext(1373), mv::MessageKind::Error);
        return TFailurefate::undone;
    }
    return TFailurefate::pending;
}

TReadingfate TDataModule1::readkeepingrows(const std::function<void()> &reading,
                                           const std::function<QString(TReadingfate)> &windowline)
{
    TReadingfate fate = TReadingfate::read;
    QStringList told;
    {
        keeprows = true;
        const auto done = qScopeGuard([this] { keeprows = false; });
        try {
            reading();
        } catch (const mv::DbError &error) {
            fate = error.servercode() == lockwaittimeout ? TReadingfate::locked : TReadingfate::failed;
            told << (fate == TReadingfate::locked ? msgtext(1374) : error.report());
        }
    }
    if (windowline)
        if (const QString line = windowline(fate); !line.isEmpty())
            told << line;
    if (!told.isEmpty())
        mv::showmessage(told.join('\n'), fate == TReadingfate::failed ? mv::MessageKind::Error : mv::MessageKind::Warning);
    return fate;
}

QString putbackline(int mode, bool typed, TReadingfate fate, const std::function<bool()> &showagain)
{
    const bool deletion = mode == 3;
    if (mode < 1 || mode > 3 || (!deletion && !typed))
        return {};
    if (fate == TReadingfate::failed)
        return deletion ? QString() : msgtext(1379);
    if (!showagain())
        return deletion ? QString() : msgtext(1378);
    return msgtext(deletion ? 1377 : mode == 1 ? 1376 : 1375);
}
