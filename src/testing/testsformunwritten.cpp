// The typing a refused statement did not write, put back once record has committed and
// read the tests again: on its test, or as the new test, with its command offered.

#include "testsform.h"

#include "msgcatalog.h"

Ttestform::TUnwritten Ttestform::unwritten() const
{
    const int mode = testsform::editmode;
    if (mode < 1 || mode > 3)
        return {};
    return {mode, idtest, link->unwritten(), currenttestresult ? *currenttestresult : TTestResult(0)};
}

// The test is looked for among the rows the reading left (read, or kept for a lock).
// A new test goes back as a new row, which holds nothing until Add record writes it.
// A test that is gone had nothing typed to lose when it was to be deleted.
QString Ttestform::putback(const TUnwritten &kept, TReadingfate fate)
{
    if (kept.typing.isEmpty())
        return {};
    const bool deletion = kept.mode == 3;
    if (fate == TReadingfate::failed)
        return deletion ? QString() : msgtext(1379);
    if (kept.mode == 1) {
        DataModule1->ZQuerytests->append();
    } else {
        DataModule1->locatetest(kept.testid, 0);
        if (idtest != kept.testid) {
            DataModule1->ZQuerytests->first();
            return deletion ? QString() : msgtext(1378);
        }
    }
    link->showtyped(kept.typing);
    if (currenttestresult)
        *currenttestresult = kept.result;
    testsform::editmode = kept.mode;
    commands(4);
    return msgtext(kept.mode == 1 ? 1376 : kept.mode == 2 ? 1375 : 1377);
}
