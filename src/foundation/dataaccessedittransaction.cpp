#include "dataaccessedittransaction.h"

// A failed step on a lost connection: there is nothing left to undo on the server.
using mv::quietly;

TEditTransaction::TEditTransaction(TDataModule1 &module)
{
    mv::DbConnection *modeconnection = module.modeconnection();
    if (!modeconnection || !modeconnection->connected())
        return;
    try {
        modeconnection->setautocommit(false);
        connection = modeconnection;
    } catch (const mv::DbError &) {
        quietly([modeconnection] { modeconnection->setautocommit(true); });
    }
}

TEditTransaction::~TEditTransaction()
{
    if (!connection)
        return;
    quietly([this] { connection->rollback(); });
    quietly([this] { connection->setautocommit(true); });
}
