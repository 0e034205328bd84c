#pragma once
// A protocol window's surroundings as a test needs them: the settings of a first show
// (tolerance 2.5, the newer rule, English, logging on, default colours), the main log
// open in the temporary run folder, the dialogs scripted, and the program-wide state
// of the protocol windows at its start. The destructor puts it all back.

#include "mainstates.h"
#include "protocolforms.h"
#include "settingsfixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStringList>

#include <memory>

// Every program-wide value of the protocol windows back to its start.
void resetprotocolformstate();

class ProtocolFormFixture {
public:
    ProtocolFormFixture();
    ~ProtocolFormFixture();

    // The window class of protocol 1 .. 11 (11 gives TProtoForm1); protocolnumber and
    // currenttestresult are set for it as an opener sets them.
    std::unique_ptr<TForminterface> create(int protocol);
    // initform mode 0 with the filters "%", camera "cam", no result string, mode 3.
    std::unique_ptr<TForminterface> open(int protocol);
    // open, then shown (first show) and the result groups enabled.
    std::unique_ptr<TForminterface> show(int protocol);

    // The local store on a copy of the shipped empty file, in use as after start.
    void openstore();

    // The main log's lines since the last call.
    QStringList logged();
    // The texts shown, catalogue messages given as "#number".
    QStringList messages();

    SettingsFixture settings;
    ScriptedDialogs &dialogs = settings.dialogs;
};

// Calls f with the window as the protocol window of its kind.
template <class F> void forwindow(TForminterface &form, F &&f)
{
    if (auto *standard = dynamic_cast<TProtocolform<TStdProtocolform> *>(&form))
        f(*standard);
    else if (auto *extended = dynamic_cast<TProtocolform<TExtprotocolform> *>(&form))
        f(*extended);
    else
        qFatal("not a protocol window");
}

// The unit variable protoform1intf .. protoform10intf of the protocol.
TForminterface *protocolwindowvariable(int protocol);

QLineEdit *editnamed(QWidget &form, const QString &name);
// The result edits of a protocol window in row order (supra rows first).
QList<QLineEdit *> resultedits(TForminterface &form);
// The item texts of a combo box, in order.
QStringList entries(const QComboBox &combo);
