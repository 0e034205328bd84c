#include "tablereadings.h"

#include "datamodulefixture.h"

void addreadordroppedrows()
{
    const QList<int> modes = addmodecolumn();
    QTest::addColumn<QString>("then");
    for (int mode : modes)
        for (const char *then : {"read", "dropped"})
            QTest::addRow("%s %d", then, mode) << mode << then;
}
