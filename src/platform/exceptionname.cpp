/*
 * Demangles the exception's dynamic type name through the C++ ABI, falling back to the raw name
 * from typeid when demangling fails.
 */
#include "exceptionname.h"

#include <cxxabi.h>
#include <cstdlib>
#include <typeinfo>

namespace mv {

QString classname(const std::exception &error)
{
    int status = 0;
    char *readable = abi::__cxa_demangle(typeid(error).name(), nullptr, nullptr, &status);
    const QString name = QString::fromLatin1(status == 0 && readable ? readable : typeid(error).name());
    std::free(readable);
    return name;
}

} // namespace mv
