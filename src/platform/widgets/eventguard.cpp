/*
 * Runs a body and turns any exception into an error message, trying the catch clauses in the order
 * listed down to a catch-all; the restore step runs only after a failure.
 */
#include "eventguard.h"

#include "dberror.h"
#include "dialogs.h"
#include "errors.h"
#include "exceptionname.h"

#include <exception>

namespace mv {
namespace {

void report(const QString &text) { showmessage(text, MessageKind::Error); }

void report(const QString &kind, const QString &text) { report(kind + QStringLiteral(" : ") + text); }

} // namespace

void guarded(const std::function<void()> &body, const std::function<void()> &restore)
{
    try {
        body();
        // Success returns here, so restore is skipped.
        return;
    } catch (const DbError &error) {
        report(error.report());
    } catch (const TProgramError &error) {
        report(error.classname(), error.message());
    } catch (const std::exception &error) {
        report(classname(error), QString::fromLocal8Bit(error.what()));
    } catch (...) {
        report(QStringLiteral("Exception"), QStringLiteral("unknown error"));
    }
    if (restore)
        restore();
}

} // namespace mv
