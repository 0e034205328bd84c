#pragma once
// Opening the window of a protocol for one piece of work: the window class of protocol
// 1 .. 11 (11, the default protocol, is TProtoForm1) is created with its owner, the
// protocol's two unit variables refer to it while the work runs, and afterwards the
// window is freed and both variables cleared, also when the work raises.

#include "protocolforms.h"

#include <memory>

namespace protocolformsopening {

template <class Window, class Work>
void withwindow(Window *&window, TForminterface *&intf, QWidget *owner, Work &work)
{
    struct Clearer {
        Window *&window;
        TForminterface *&intf;
        ~Clearer()
        {
            window = nullptr;
            intf = nullptr;
        }
    } clearer{window, intf};  // destroyed after the window
    const auto created = std::make_unique<Window>(owner);
    window = created.get();
    intf = created.get();
    work(*created);
}

} // namespace protocolformsopening

// Runs work(window) on a new window of the protocol; false, and nothing run, for a
// number outside 1 .. 11. The work takes the window class as auto &.
template <class Work> bool withprotocolwindow(int protocol, QWidget *owner, Work work)
{
    using protocolformsopening::withwindow;
    switch (protocol) {
    case 1:
    case 11: withwindow(ProtoForm1, protoform1intf, owner, work); return true;
    case 2: withwindow(ProtoForm2, protoform2intf, owner, work); return true;
    case 3: withwindow(ProtoForm3, protoform3intf, owner, work); return true;
    case 4: withwindow(ProtoForm4, protoform4intf, owner, work); return true;
    case 5: withwindow(ProtoForm5, protoform5intf, owner, work); return true;
    case 6: withwindow(ProtoForm6, protoform6intf, owner, work); return true;
    case 7: withwindow(ProtoForm7, protoform7intf, owner, work); return true;
    case 8: withwindow(ProtoForm8, protoform8intf, owner, work); return true;
    case 9: withwindow(ProtoForm9, protoform9intf, owner, work); return true;
    case 10: withwindow(ProtoForm10, protoform10intf, owner, work); return true;
    }
    return false;
}
