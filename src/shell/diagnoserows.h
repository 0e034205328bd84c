#pragma once
// The diagnostic's rows in screen order, the first group's eight then the MySQL
// group's eight, their controls' names and the catalogue numbers of their texts, and
// the diagnostic's program-wide state.

#include <array>

enum TDiagRow {
    rowini, rowsqlitelibrary, rowtemplates, rowprotocolfile, rowcataloguefiles, rowlocalstructure,
    rowsqliteversion, rowprotocolnames,
    rowhttp, rowmysqlservice, rowclientlibrary, rowversion, rowconnection, rowagreement,
    rowmysqlstructure, rowprotocoltable,
    diagrowcount
};

inline constexpr int rowspergroup = 8;

// A row's label, box and note, and k: its label is text 300 + k, its failure text
// 330 + k and its success text 360 + k.
struct TDiagRowNames {
    const char *label;
    const char *box;
    const char *note;
    int k;
};

inline constexpr std::array<TDiagRowNames, diagrowcount> diagrownames{{
    {"Label0", "Cbb0", "Label0n", 0},    {"Label1", "cbb1", "Label1n", 1},
    {"Label2", "cbb2", "Label2n", 2},    {"Label4", "cbb4", "Label4n", 4},
    {"Label5", "cbb5", "Label5n", 5},    {"Label6", "cbb6", "Label6n", 6},
    {"Label7", "cbb7", "Label7n", 7},    {"Label8", "cbb8", "Label8n", 8},
    {"Label10", "cbb10", "Label10n", 10}, {"Label11", "cbb11", "Label11n", 11},
    {"Label12", "cbb12", "Label12n", 12}, {"Label13", "cbb13", "Label13n", 13},
    {"Label14", "cbb14", "Label14n", 14}, {"Label15", "cbb15", "Label15n", 15},
    {"Label16", "cbb16", "Label16n", 16}, {"Label17", "cbb17", "Label17n", 17},
}};

// Per row: -1 not tested, 0 failed, 1 passed.
inline std::array<int, diagrowcount> diagresults = [] {
    std::array<int, diagrowcount> results{};
    results.fill(-1);
    return results;
}();
// The settings' MySQL port answered once in this run; it is not probed again.
inline bool mysqlserverup = false;
