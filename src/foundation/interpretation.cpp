/*
 * Passes the measured value and its bounds to the rules of interpretationrules, together with the
 * tolerance of the current initdata, whose existence is asserted in debug builds only.
 */
#include "interpretation.h"

#include "interpretationrules.h"
#include "mainsettings.h"

namespace {

float currenttolerance()
{
    Q_ASSERT(initdata);
    return initdata->tolerance;
}

} // namespace

qint32 oldinterpretation(float measured, float min, float max)
{
    return interpretold(measured, min, max, currenttolerance());
}

qint32 newinterpretation(float measured, float min, float max)
{
    return interpretnew(measured, min, max, currenttolerance());
}
