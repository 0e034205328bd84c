#include "queueduserinput.h"

#include <QEvent>
#include <QString>
#include <QWindow>

// Qt's entry for platform input, exported by Qt Gui but declared in a header the
// distribution does not ship; only the queued key entry is declared here.
class Q_GUI_EXPORT QWindowSystemInterface {
public:
    struct AsynchronousDelivery;
    template <typename Delivery>
    static bool handleKeyEvent(QWindow *window, QEvent::Type type, int key,
                               Qt::KeyboardModifiers modifiers, const QString &text = QString(),
                               bool autorepeat = false, ushort count = 1);
};

void queuekeyclick(QWindow &window, int key)
{
    using Queued = QWindowSystemInterface::AsynchronousDelivery;
    QWindowSystemInterface::handleKeyEvent<Queued>(&window, QEvent::KeyPress, key, Qt::NoModifier);
    QWindowSystemInterface::handleKeyEvent<Queued>(&window, QEvent::KeyRelease, key, Qt::NoModifier);
}
