#pragma once
// The connection window on an offscreen main window started in a run folder, with the
// settings given (none when empty) or with settings that point at the sandbox server
// (not connected), in version mode "5.6" or "5.7". The clock is fixed, so every log line starts with the
// same time.

#include "connect.h"
#include "mainwindowfixture.h"

#include <QStringList>

#include <memory>

class QComboBox;
class QPushButton;

class ConnectionFormFixture {
public:
    explicit ConnectionFormFixture(const QByteArray &settings = {});
    ConnectionFormFixture(const SandboxAccount &server, const QString &database,
                          const QString &version = QStringLiteral("5.7"));
    ~ConnectionFormFixture();

    void open();   // a new window, shown, as connectionform
    void close();  // closed by its close button and freed
    Tconnectionform &form() const { return *window; }
    template <class Control> Control *control(const QString &name) const
    {
        return window->findChild<Control *>(name);
    }
    QPushButton *button(const QString &name) const;
    QStringList items(const QString &combo) const;

    // Types the parameters into the fields and presses the connect button.
    void connectserver(const QString &host, const QString &port, const QString &user, const QString &password);
    // The sandbox host and port with the admin account.
    void connectadmin();
    // The database chosen in the list, as the user chooses it.
    void choosedatabase(const QString &name);

    // The memo's lines, the log time cut off, each headed by the name of its colour
    // ("red ", "green ", "blue ") when it has one.
    QStringList lines() const;
    // The time that heads every log line.
    static QString logtime();

    MainWindowFixture main;
    const SandboxAccount server;

private:
    std::unique_ptr<Tconnectionform> window;
};
