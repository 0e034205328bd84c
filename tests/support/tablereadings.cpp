/*
 * Adds data rows that pair each mode with a final action or gesture. It also tests whether another
 * session is granted a table write lock at once.
 */
#include "tablereadings.h"

#include "datamodulefixture.h"

void addreadordroppedrows()
{
    const QList<int> modes = addmodecolumn();
    QTest::addColumn<QString>("then");
    // Each mode m gives two rows, named "read m" and "dropped m", in that order.
    for (int mode : modes)
        for (const char *then : {"read", "dropped"})
            QTest::addRow("%s %d", then, mode) << mode << then;
}

void addgesturerows(const QStringList &gestures)
{
    const QList<int> modes = addmodecolumn();
    QTest::addColumn<QString>("gesture");
    for (int mode : modes)
        for (const QString &gesture : gestures)
            QTest::addRow("%s %d", qPrintable(gesture), mode) << mode << gesture;
}

bool lockgrantedatonce(const ScratchDatabase &scratch, const QString &table)
{
    HeldTable lock(scratch, table, TableLock::write, 3);
    // letgo runs only when the lock was held. A lock that was never granted gives false without
    // any attempt to release it.
    return lock.held() && lock.letgo();
}
