#pragma once
// A local TCP port nothing listens on: one the system just gave out and took back.

#include <QtGlobal>

quint16 closedport();
