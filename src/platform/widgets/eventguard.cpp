#include "eventguard.h"

#include "dialogs.h"
#include "errors.h"
#include "exceptionname.h"

#include <exception>

namespace mv {
namespace {

void report(const QString &kind, const QString &text)
{
    showmessage(kind + QStringLiteral(" : ") + text, MessageKind::Error);
}

} // namespace

void guarded(const std::function<void()> &body, const std::function<void()> &restore)
{
    try {
        body();
        return;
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
