/*
 * Drives the connection window of a started main-window fixture with a fixed clock. The
 * constructors fix the clock before starting, so every log time matches logtime(). open() must
 * come before any control lookup, since control(), button(), items() and lines() all search the
 * current window. The helpers mimic the user by filling fields and clicking or activating
 * controls. lines() reads the memo back as comparable text.
 */
#include "connectionformfixture.h"

#include "clock.h"
#include "colourmemo.h"
#include "connect.h"
#include "mainform.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// logtime() spells out this moment; change both together.
const QDateTime fixedmoment(QDate(2026, 3, 7), QTime(14, 5, 9, 250));

// Names end in a space so lines() can prepend them directly; any other colour is hex, e.g. 255
// gives "0xff ".
QString colourname(quint32 colour)
{
    switch (colour) {
    case linered: return QStringLiteral("red ");
    case linegreen: return QStringLiteral("green ");
    case lineblue: return QStringLiteral("blue ");
    default: return QStringLiteral("0x%1 ").arg(colour, 0, 16);
    }
}

// As typed; key clicks know no letters beyond ASCII.
void typeinto(QLineEdit &edit, const QString &text)
{
    // Clearing first makes the text replace, not extend, what a field already holds.
    edit.clear();
    edit.insert(text);
}

} // namespace

ConnectionFormFixture::ConnectionFormFixture(const QByteArray &settings)
{
    mv::setfixedclock(fixedmoment);
    // Empty settings write no ini file, so the program starts from its defaults.
    if (!settings.isEmpty())
        main.writefile(QStringLiteral("mirevolanta.ini"), settings);
    main.start();
}

ConnectionFormFixture::ConnectionFormFixture(const SandboxAccount &account, const QString &database,
                                             const QString &version)
    : server(account)
{
    mv::setfixedclock(fixedmoment);
    main.writesandboxini(server, database, server.user, server.password, version);
    main.start();
}

ConnectionFormFixture::~ConnectionFormFixture()
{
    // The window goes before the clock is cleared, and the pointer is reset so nothing keeps the
    // freed form.
    window.reset();
    connectionform = nullptr;
    mv::clearfixedclock();
}

void ConnectionFormFixture::open()
{
    // Assigning the unique_ptr destroys any window a previous open() made.
    window = std::make_unique<Tconnectionform>(*Mainform);
    connectionform = window.get();
    window->show();
}

void ConnectionFormFixture::close()
{
    // Clicking lets the form run its own close handling before it is freed.
    button(QStringLiteral("btnclose"))->click();
    window.reset();
    connectionform = nullptr;
}

QPushButton *ConnectionFormFixture::button(const QString &name) const { return control<QPushButton>(name); }

QStringList ConnectionFormFixture::items(const QString &combo) const
{
    const QComboBox *box = control<QComboBox>(combo);
    QStringList list;
    for (int i = 0; i < box->count(); ++i)
        list << box->itemText(i);
    return list;
}

void ConnectionFormFixture::connectserver(const QString &host, const QString &port, const QString &user,
                                          const QString &password)
{
    // The host goes into the combo box's own line edit.
    typeinto(*control<QComboBox>(QStringLiteral("cbbhosts"))->lineEdit(), host);
    typeinto(*control<QLineEdit>(QStringLiteral("edport")), port);
    typeinto(*control<QLineEdit>(QStringLiteral("eduser")), user);
    typeinto(*control<QLineEdit>(QStringLiteral("medpassword")), password);
    button(QStringLiteral("btnsqlconnect"))->click();
}

void ConnectionFormFixture::connectadmin()
{
    connectserver(server.host, QString::number(server.port), server.user, server.password);
}

void ConnectionFormFixture::choosedatabase(const QString &name)
{
    QComboBox *box = control<QComboBox>(QStringLiteral("cbbdatabases"));
    const int index = box->findText(name);
    // On failure QVERIFY2 records it and returns from this helper only; the calling test goes on.
    QVERIFY2(index >= 0, qPrintable(name + " is not listed"));
    box->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, which only a user's choice emits, so it is emitted
    // here to trigger the form's handling.
    emit box->activated(index);
}

QStringList ConnectionFormFixture::lines() const
{
    const auto *memo = control<mv::ColourMemo>(QStringLiteral("RichMemo1"));
    QStringList list;
    for (int line = 0; line < memo->linecount(); ++line) {
        QString text = memo->linetext(line);
        // Only an exact leading "14:05:09: " is cut.
        if (text.startsWith(logtime()))
            text.remove(0, logtime().size());
        const std::optional<quint32> colour = memo->linecolour(line);
        // Uncoloured lines get no prefix.
        list << (colour ? colourname(*colour) : QString()) + text;
    }
    return list;
}

QString ConnectionFormFixture::logtime() { return QStringLiteral("14:05:09: "); }
