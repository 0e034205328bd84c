#include "eventguard.h"

#include "dialogs.h"
#include "errors.h"

#include <cxxabi.h>
#include <cstdlib>
#include <exception>
#include <typeinfo>

namespace mv {
namespace {

void report(const QString &kind, const QString &text)
{
    showmessage(kind + QStringLiteral(" : ") + text, MessageKind::Error);
}

// The class name as the source writes it ("std::out_of_range").
QString classname(const std::exception &error)
{
    int status = 0;
    char *name = abi::__cxa_demangle(typeid(error).name(), nullptr, nullptr, &status);
    const QString text = QString::fromLatin1(status == 0 && name ? name : typeid(error).name());
    std::free(name);
    return text;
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
