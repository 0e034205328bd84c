#pragma once
// The settings of the initialisation file, one program-wide instance.

#include <QString>

class TInitData {
public:
    float tolerance = 0;
    qint32 interpretation = 0;
    bool verbose = false;
    QString database;
};

// Created at the main window's first show, freed at its close.
inline TInitData *initdata = nullptr;

// The language of captions and messages: "fr", "en" or "de".
inline QString currentlanguage = QStringLiteral("fr");
