#pragma once
// The class name of an exception as the source writes it ("std::out_of_range").

#include <QString>

#include <exception>

namespace mv {

QString classname(const std::exception &error);

} // namespace mv
