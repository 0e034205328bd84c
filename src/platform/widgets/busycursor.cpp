/*
 * Shows the wait cursor through Qt's override cursor stack for the object's lifetime.
 */
#include "busycursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace mv {

BusyCursor::BusyCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }

BusyCursor::~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }

} // namespace mv
