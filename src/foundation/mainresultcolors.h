#pragma once
// One result colour: in range (kind 0), alert (1) or problem (2). Values are
// 0x00BBGGRR; the components and the value are set separately, so whoever sets a
// colour sets all four (setall does).

#include <QString>
#include <QtGlobal>

class Tinterpretcolor {
public:
    explicit Tinterpretcolor(qint32 kind);

    void setred(quint8 value);
    void setgreen(quint8 value);
    void setblue(quint8 value);
    void setcolor(qint32 value);
    // The value and its red, green and blue bytes.
    void setall(qint32 value);

    quint8 getred() const { return red; }
    quint8 getgreen() const { return green; }
    quint8 getblue() const { return blue; }
    qint32 getcolor() const { return color; }
    qint32 getkind() const { return kind; }

    // The kind's default colour: green $008000, yellow $00FFFF, red $0000FF; 0 for
    // any other kind.
    qint32 defaultcolor() const;
    // The colour a text of the initialisation file stands for: an integer (decimal,
    // "$" or "0x"); the default for "", "0", a text that is no integer, and always for
    // an unknown kind. Stores nothing.
    qint32 colorfromtext(const QString &text) const;

private:
    quint8 red = 0;
    quint8 green = 0;
    quint8 blue = 0;
    qint32 color = 0;
    qint32 kind;
};

// The three result colours, created at the main window's first show and freed at its
// close; the start-up reading sets them.
inline Tinterpretcolor *colorinrange = nullptr;
inline Tinterpretcolor *coloralert = nullptr;
inline Tinterpretcolor *colorproblem = nullptr;
