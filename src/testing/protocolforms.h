/*
 * Declares one QObject class per protocol, each passing only its protocol number and
 * question-language flag to TProtocolform. Windows 7, 8 and 10 use the extended kind, with supra
 * and infra result groups, and the rest use the standard kind. Each window has two inline
 * pointers, which start null and must be assigned before use.
 */
#pragma once
// The ten protocol windows (units protocol_1h .. protocol_10h). Each is its
// protocol's table over the one implementation of TProtocolform; TProtoForm1 also
// serves the default protocol 11. Protocols 2 to 5 ask the self-check question in the
// user's language, the others in English. The program-wide variables hold the window
// being shown, as itself and as a TForminterface.

#include "protocolform.h"

// Protocol 1, standard kind, asks the self-check question in English.
class TProtoForm1 : public TProtocolform<TStdProtocolform> {
    Q_OBJECT
public:
    // The traits braces give the protocol number, then whether the question comes from the message
    // catalogue.
    explicit TProtoForm1(QWidget *parent = nullptr) : TProtocolform({1, false}, parent) {}
};
// The window as its own class; it stays null until the program creates the window.
inline TProtoForm1 *ProtoForm1 = nullptr;
// The same window seen through TForminterface, for code that handles any protocol window.
inline TForminterface *protoform1intf = nullptr;

class TProtoForm2 : public TProtocolform<TStdProtocolform> {
    Q_OBJECT
public:
    // Protocol 2 is the first whose self-check question comes from the catalogue.
    explicit TProtoForm2(QWidget *parent = nullptr) : TProtocolform({2, true}, parent) {}
};
inline TProtoForm2 *ProtoForm2 = nullptr;
inline TForminterface *protoform2intf = nullptr;

class TProtoForm3 : public TProtocolform<TStdProtocolform> {
    Q_OBJECT
public:
    explicit TProtoForm3(QWidget *parent = nullptr) : TProtocolform({3, true}, parent) {}
};
inline TProtoForm3 *ProtoForm3 = nullptr;
inline TForminterface *protoform3intf = nullptr;

class TProtoForm4 : public TProtocolform<TStdProtocolform> {
    Q_OBJECT
public:
    explicit TProtoForm4(QWidget *parent = nullptr) : TProtocolform({4, true}, parent) {}
};
inline TProtoForm4 *ProtoForm4 = nullptr;
inline TForminterface *protoform4intf = nullptr;

class TProtoForm5 : public TProtocolform<TStdProtocolform> {
    Q_OBJECT
public:
    explicit TProtoForm5(QWidget *parent = nullptr) : TProtocolform({5, true}, parent) {}
};
inline TProtoForm5 *ProtoForm5 = nullptr;
inline TForminterface *protoform5intf = nullptr;

class TProtoForm6 : public TProtocolform<TStdProtocolform> {
    Q_OBJECT
public:
    // Protocol 6 returns to the English self-check question.
    explicit TProtoForm6(QWidget *parent = nullptr) : TProtocolform({6, false}, parent) {}
};
inline TProtoForm6 *ProtoForm6 = nullptr;
inline TForminterface *protoform6intf = nullptr;

class TProtoForm7 : public TProtocolform<TExtprotocolform> {
    Q_OBJECT
public:
    // First extended window: its result edits are routed to the supra or infra handlers by group.
    explicit TProtoForm7(QWidget *parent = nullptr) : TProtocolform({7, false}, parent) {}
};
inline TProtoForm7 *ProtoForm7 = nullptr;
inline TForminterface *protoform7intf = nullptr;

class TProtoForm8 : public TProtocolform<TExtprotocolform> {
    Q_OBJECT
public:
    explicit TProtoForm8(QWidget *parent = nullptr) : TProtocolform({8, false}, parent) {}
};
inline TProtoForm8 *ProtoForm8 = nullptr;
inline TForminterface *protoform8intf = nullptr;

class TProtoForm9 : public TProtocolform<TStdProtocolform> {
    Q_OBJECT
public:
    // Protocol 9 is standard, between the extended windows 8 and 10.
    explicit TProtoForm9(QWidget *parent = nullptr) : TProtocolform({9, false}, parent) {}
};
inline TProtoForm9 *ProtoForm9 = nullptr;
inline TForminterface *protoform9intf = nullptr;

class TProtoForm10 : public TProtocolform<TExtprotocolform> {
    Q_OBJECT
public:
    // The last extended window, with an English self-check question.
    explicit TProtoForm10(QWidget *parent = nullptr) : TProtocolform({10, false}, parent) {}
};
inline TProtoForm10 *ProtoForm10 = nullptr;
inline TForminterface *protoform10intf = nullptr;
