#pragma once
// What a combo-box entry carries: the id of its record (for cameras also the owner's
// name and the body serial number). Plain values, kept in the entry's QVariant data.

#include <QMetaType>
#include <QString>

// Stores a value only when it differs from the one held.
template <typename T> void storechanged(T &field, const T &value)
{
    if (field != value)
        field = value;
}

// The id shared by every carrier.
class TCBItem {
public:
    explicit TCBItem(qint32 id = 0) : id(id) {}
    void setid(qint32 value) { storechanged(id, value); }

    qint32 id;
};

// Test-unit entry of a protocol window: the number of values in which that unit differs
// from the test's result string; -1 when none were compared.
class TCBTestUnit : public TCBItem {
public:
    using TCBItem::TCBItem;
};

// `protocols`.`Idprotocol` of the record.
class TCBProtocol : public TCBItem {
public:
    using TCBItem::TCBItem;
};

// `owners`.`Idowner` of the record.
class TCBowner : public TCBItem {
public:
    using TCBItem::TCBItem;
};

// `testers`.`Idtester` of the record.
class TCBTester : public TCBItem {
public:
    using TCBItem::TCBItem;
};

// `cameras`.`idcamera`, the owner's full name and the body serial number.
class TCBCamera : public TCBItem {
public:
    using TCBItem::TCBItem;
    void setownername(const QString &value) { storechanged(ownername, value); }
    void setsnbody(const QString &value) { storechanged(snbody, value); }

    QString ownername;
    QString snbody;
};

Q_DECLARE_METATYPE(TCBTestUnit)
Q_DECLARE_METATYPE(TCBProtocol)
Q_DECLARE_METATYPE(TCBowner)
Q_DECLARE_METATYPE(TCBTester)
Q_DECLARE_METATYPE(TCBCamera)
