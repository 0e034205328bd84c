#include "eventguard.h"

#include "dialogs.h"
#include "errors.h"

#include <exception>

namespace mv {

void runguarded(const std::function<void()> &body)
{
    try {
        body();
    } catch (const TProgramError &error) {
        showmessage(error.classname() + " : " + error.message(), MessageKind::Error);
    } catch (const std::exception &error) {
        showmessage(QStringLiteral("Exception : ") + QString::fromLocal8Bit(error.what()),
                    MessageKind::Error);
    } catch (...) {
        showmessage(QStringLiteral("Exception : unknown error"), MessageKind::Error);
    }
}

} // namespace mv
