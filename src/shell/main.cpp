// The program's entry: the application object, the program's objects, the message loop.

#include "clock.h"
#include "mainform.h"
#include "mainprogram.h"
#include "widgetdialogs.h"

#include <QApplication>
#include <QStyleFactory>

int main(int argc, char *argv[])
{
    mv::namelocalzone();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Mirevolanta"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    mv::WidgetDialogs dialogs;
    // The seam is set before createprogram so that messages raised during creation have dialogs to
    // show them. It is cleared after freeprogram, before dialogs goes out of scope.
    mv::setdialogs(&dialogs);
    createprogram();
    Mainform->show();
    const int code = QApplication::exec();
    // The program's objects are freed while the application object still exists.
    freeprogram();
    mv::setdialogs(nullptr);
    return code;
}
