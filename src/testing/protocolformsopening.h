#pragma once
// Opening the window of a protocol for one piece of work: the window class of protocol
// 1 .. 11 (11, the default protocol, is TProtoForm1) is created with its owner, the
// protocol's two unit variables refer to it while the work runs, and afterwards the
// window is freed and both variables cleared, also when the work raises. A long run of
// works may keep one window per protocol instead and reuse it.

#include "protocolforms.h"

#include <array>
#include <memory>
#include <type_traits>

// One window per protocol 1 .. 10, made at first use, freed with the array.
using TKeptprotocolwindows = std::array<std::unique_ptr<TForminterface>, 10>;

namespace protocolformsopening {

// The protocol's two unit variables: they refer to the window while a work runs on it,
// and are cleared when this goes.
template <class Window> struct TUnitvariables {
    Window *&window;
    TForminterface *&intf;
    ~TUnitvariables()
    {
        window = nullptr;
        intf = nullptr;
    }
    template <class Work> void run(Window &opened, Work &work)
    {
        window = &opened;
        intf = &opened;
        work(opened);
    }
};

// Calls visit(window variable, interface variable, slot in kept) of the protocol's unit.
template <class Visit> bool visitprotocol(int protocol, Visit visit)
{
    switch (protocol) {
    case 1:
    case 11: visit(ProtoForm1, protoform1intf, 0); return true;
    case 2: visit(ProtoForm2, protoform2intf, 1); return true;
    case 3: visit(ProtoForm3, protoform3intf, 2); return true;
    case 4: visit(ProtoForm4, protoform4intf, 3); return true;
    case 5: visit(ProtoForm5, protoform5intf, 4); return true;
    case 6: visit(ProtoForm6, protoform6intf, 5); return true;
    case 7: visit(ProtoForm7, protoform7intf, 6); return true;
    case 8: visit(ProtoForm8, protoform8intf, 7); return true;
    case 9: visit(ProtoForm9, protoform9intf, 8); return true;
    case 10: visit(ProtoForm10, protoform10intf, 9); return true;
    }
    return false;
}

template <class Variable> using windowof = std::remove_pointer_t<std::remove_reference_t<Variable>>;

} // namespace protocolformsopening

// Runs work(window) on a new window of the protocol; false, and nothing run, for a
// number outside 1 .. 11. The work takes the window class as auto &.
template <class Work> bool withprotocolwindow(int protocol, QWidget *owner, Work work)
{
    using namespace protocolformsopening;
    return visitprotocol(protocol, [&](auto *&window, TForminterface *&intf, size_t) {
        using Window = windowof<decltype(window)>;
        TUnitvariables<Window> variables{window, intf};  // cleared after the window is freed
        const auto opened = std::make_unique<Window>(owner);
        variables.run(*opened, work);
    });
}

// The same on the protocol's window that kept holds, made there at first use.
template <class Work>
bool withkeptprotocolwindow(int protocol, QWidget *owner, TKeptprotocolwindows &kept, Work work)
{
    using namespace protocolformsopening;
    return visitprotocol(protocol, [&](auto *&window, TForminterface *&intf, size_t slot) {
        using Window = windowof<decltype(window)>;
        if (!kept[slot])
            kept[slot] = std::make_unique<Window>(owner);
        TUnitvariables<Window>{window, intf}.run(static_cast<Window &>(*kept[slot]), work);
    });
}
