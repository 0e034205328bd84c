#pragma once
// The edit transaction of a reference window: from the window's engine check to its
// end, the MySQL version mode's connection does not commit by itself, so the window's
// record commits its statements and its cancel undoes them. At the end, what is still
// open is rolled back first (turning auto-commit on would commit it), then auto-commit
// is on again. Nothing here raises: a lost connection leaves nothing to undo.
//
//     std::optional<TEditTransaction> edits;
//     if (transactional) edits.emplace(*DataModule1);   // checkengine
//     edits.reset();                                     // the window's end

#include "dataaccess.h"

class TEditTransaction {
public:
    // Auto-commit off on the mode's connection, when it is connected.
    explicit TEditTransaction(TDataModule1 &module);
    ~TEditTransaction();
    TEditTransaction(const TEditTransaction &) = delete;
    TEditTransaction &operator=(const TEditTransaction &) = delete;

    // False when there was no connection, or it refused.
    bool active() const { return connection != nullptr; }

private:
    mv::DbConnection *connection = nullptr;
};
