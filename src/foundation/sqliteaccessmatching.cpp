/*
 * Counts how many speeds of a stored test unit differ from a test's result values. Both sides
 * become two-decimal texts, so equal numbers compare as equal strings, and the list lengths choose
 * a comparison by position or by presence.
 */
#include "sqliteaccessmatching.h"

#include "numbers.h"

namespace {

QString storedkey(double value) { return mv::fixedtext(value, 2); }

// A value that is no number keeps its text and so matches no stored value.
QString resultkey(const QString &text)
{
    // An untested speed is stored as 0, so its empty text must match 0.00.
    if (text.isEmpty())
        return storedkey(0);
    const std::optional<double> value = mv::parsedecimal(text);
    return value ? storedkey(*value) : text;
}

int differencesbyposition(const QStringList &a, const QStringList &b, int speedcount)
{
    int differences = 0;
    // For example, with speedcount 3 and lists of size 2, index 2 counts as a difference.
    for (int i = 0; i < speedcount; ++i)
        if (i >= a.size() || a[i] != b[i])
            ++differences;
    return differences;
}

int differencesbypresence(const QStringList &longer, const QStringList &shorter, int speedcount)
{
    int differences = 0;
    for (int i = 0; i < speedcount; ++i)
        if (i >= longer.size() || !shorter.contains(longer[i]))
            ++differences;
    return differences;
}

} // namespace

int countdifferences(const QStringList &resultvalues, const QList<double> &storedvalues,
                     int speedcount)
{
    QStringList results, stored;
    for (const QString &text : resultvalues)
        results << resultkey(text);
    for (double value : storedvalues)
        stored << storedkey(value);
    if (results.size() == stored.size())
        return differencesbyposition(results, stored, speedcount);
    // With lengths 3 and 2, each of the three values is searched for anywhere in the two.
    return results.size() > stored.size() ? differencesbypresence(results, stored, speedcount)
                                          : differencesbypresence(stored, results, speedcount);
}
