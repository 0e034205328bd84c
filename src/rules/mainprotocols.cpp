/*
 * Keeps the speed rows of the ten protocols as constant arrays and ties each protocol number to
 * its window kind, caption message and rows. protocoltable resolves a number, folding the default
 * 11 into 1, and isextendedprotocol reads the window kind through the same lookup. Each table runs
 * from the longest time to the shortest and has exactly the row count speedcounts gives for its
 * protocol.
 */
#include "mainprotocols.h"

namespace {

// Extended protocols 7, 8 and 10 list every supra row before every infra row, with 1 sec as the
// first infra row; standard protocols use column for all rows.
constexpr TSpeedGroup column = TSpeedGroup::column;
// A caption names the binary speed whose nominal is stored, while the label and nominal edit
// follow the marked speed: the 62.5 ms row is captioned 1/16 sec but labelled 1/15 sec, with edit
// Edtv1s15.
constexpr TSpeedGroup supra = TSpeedGroup::supra;
constexpr TSpeedGroup infra = TSpeedGroup::infra;
constexpr qint32 none = noevcode;

// caption, nominal, EV code, row label, group, nominal / minimum / maximum / result edit
constexpr TSpeedRow protocol1rows[] = {
    {u"1 sec", 1000.0f, 0, u"1-sec", column, u"edtv1", u"Edit11", u"Edit21", u"Edit31"},
    {u"1/2 sec", 500.0f, -1, u"1/2 sec", column, u"edtv1s2", u"Edit12", u"Edit22", u"Edit32"},
    {u"1/4 sec", 250.0f, -2, u"1/4 sec", column, u"Edtv1s4", u"Edit13", u"Edit23", u"Edit33"},
    {u"1/8 sec", 125.0f, -3, u"1/8 sec", column, u"Edtv1s8", u"Edit14", u"Edit24", u"Edit34"},
    {u"1/16 sec", 62.5f, -4, u"1/15 sec", column, u"Edtv1s15", u"Edit15", u"Edit25", u"Edit35"},
    {u"1/32 sec", 31.25f, -5, u"1/30 sec", column, u"Edtv1s30", u"Edit16", u"Edit26", u"Edit36"},
    {u"1/64 sec", 15.625f, -6, u"1/60 sec", column, u"Edtv1s60", u"Edit17", u"Edit27", u"Edit37"},
    {u"1/128 sec", 7.8125f, -7, u"1/125 sec", column, u"Edtv1s125", u"Edit18", u"edit28", u"Edit38"},
    {u"1/175 sec", 5.7143f, none, u"1/175 sec", column, u"Edtv1s175", u"Edit19", u"Edit29", u"Edit39"},
    {u"1/256 sec", 3.90625f, -8, u"1/300 sec", column, u"edtv1s300", u"Edit20", u"Edit30", u"Edit40"},
};

// Protocol 2 keeps protocol 1's first eight speeds and ends with 1/256 sec (3.90625 ms, code -8)
// and 1/512 sec (1.953125 ms, code -9). Its minimum, maximum and result edits run Edit11..Edit20,
// Edit21..Edit30 and Edit31..Edit40, ten apart in each row.
constexpr TSpeedRow protocol2rows[] = {
    {u"1 sec", 1000.0f, 0, u"1-sec", column, u"edtv1", u"Edit11", u"Edit21", u"Edit31"},
    {u"1/2 sec", 500.0f, -1, u"1/2 sec", column, u"edtv1s2", u"Edit12", u"Edit22", u"Edit32"},
    {u"1/4 sec", 250.0f, -2, u"1/4 sec", column, u"Edtv1s4", u"Edit13", u"Edit23", u"Edit33"},
    {u"1/8 sec", 125.0f, -3, u"1/8 sec", column, u"Edtv1s8", u"Edit14", u"Edit24", u"Edit34"},
    {u"1/16 sec", 62.5f, -4, u"1/15 sec", column, u"Edtv1s15", u"Edit15", u"Edit25", u"Edit35"},
    {u"1/32 sec", 31.25f, -5, u"1/30 sec", column, u"Edtv1s30", u"Edit16", u"Edit26", u"Edit36"},
    {u"1/64 sec", 15.625f, -6, u"1/60 sec", column, u"Edtv1s60", u"Edit17", u"Edit27", u"Edit37"},
    {u"1/128 sec", 7.8125f, -7, u"1/125 sec", column, u"Edtv1s125", u"Edit18", u"Edit28", u"Edit38"},
    {u"1/256 sec", 3.90625f, -8, u"1/250 sec", column, u"Edtv1s250", u"Edit19", u"Edit29", u"Edit39"},
    {u"1/512 sec", 1.953125f, -9, u"1/500 sec", column, u"Edtv1s500", u"Edit20", u"Edit30", u"Edit40"},
};

// Protocol 3 adds 1/1024 sec (0.9765625 ms, code -10) for 11 rows and spaces its edit columns
// twenty apart instead: Edit11/Edit31/Edit51 for 1 sec up to Edit21/Edit41/Edit61 for 1/1024 sec.
constexpr TSpeedRow protocol3rows[] = {
    {u"1 sec", 1000.0f, 0, u"1-sec", column, u"edtv1", u"Edit11", u"Edit31", u"Edit51"},
    {u"1/2 sec", 500.0f, -1, u"1/2 sec", column, u"edtv1s2", u"Edit12", u"Edit32", u"Edit52"},
    {u"1/4 sec", 250.0f, -2, u"1/4 sec", column, u"Edtv1s4", u"Edit13", u"Edit33", u"Edit53"},
    {u"1/8 sec", 125.0f, -3, u"1/8 sec", column, u"Edtv1s8", u"Edit14", u"Edit34", u"Edit54"},
    {u"1/16 sec", 62.5f, -4, u"1/15 sec", column, u"Edtv1s15", u"Edit15", u"Edit35", u"Edit55"},
    {u"1/32 sec", 31.25f, -5, u"1/30 sec", column, u"Edtv1s30", u"Edit16", u"Edit36", u"Edit56"},
    {u"1/64 sec", 15.625f, -6, u"1/60 sec", column, u"Edtv1s60", u"Edit17", u"Edit37", u"Edit57"},
    {u"1/128 sec", 7.8125f, -7, u"1/125 sec", column, u"Edtv1s125", u"Edit18", u"Edit38", u"Edit58"},
    {u"1/256 sec", 3.90625f, -8, u"1/250 sec", column, u"Edtv1s250", u"Edit19", u"Edit39", u"Edit59"},
    {u"1/512 sec", 1.953125f, -9, u"1/500 sec", column, u"edtv1s500", u"Edit20", u"Edit40", u"Edit60"},
    {u"1/1024 sec", 0.9765625f, -10, u"1/1000 sec", column, u"edtv1s1000", u"Edit21", u"Edit41", u"Edit61"},
};

// Protocol 4 puts a 2 sec row (2000 ms, code 1) before protocol 3's eleven speeds, still in one
// column. That row's edits are Edit10/Edit30/Edit50, just below protocol 3's numbering, which the
// other rows keep.
constexpr TSpeedRow protocol4rows[] = {
    {u"2 sec", 2000.0f, 1, u"2 sec", column, u"edtv2", u"Edit10", u"Edit30", u"Edit50"},
    {u"1 sec", 1000.0f, 0, u"1-sec", column, u"edtv1", u"Edit11", u"Edit31", u"Edit51"},
    {u"1/2 sec", 500.0f, -1, u"1/2 sec", column, u"edtv1s2", u"Edit12", u"Edit32", u"Edit52"},
    {u"1/4 sec", 250.0f, -2, u"1/4 sec", column, u"Edtv1s4", u"Edit13", u"Edit33", u"Edit53"},
    {u"1/8 sec", 125.0f, -3, u"1/8 sec", column, u"Edtv1s8", u"Edit14", u"Edit34", u"Edit54"},
    {u"1/16 sec", 62.5f, -4, u"1/15 sec", column, u"Edtv1s15", u"Edit15", u"Edit35", u"Edit55"},
    {u"1/32 sec", 31.25f, -5, u"1/30 sec", column, u"Edtv1s30", u"Edit16", u"Edit36", u"Edit56"},
    {u"1/64 sec", 15.625f, -6, u"1/60 sec", column, u"Edtv1s60", u"Edit17", u"Edit37", u"Edit57"},
    {u"1/128 sec", 7.8125f, -7, u"1/125 sec", column, u"Edtv1s125", u"Edit18", u"Edit38", u"Edit58"},
    {u"1/256 sec", 3.90625f, -8, u"1/250 sec", column, u"Edtv1s250", u"Edit19", u"Edit39", u"Edit59"},
    {u"1/512 sec", 1.953125f, -9, u"1/500 sec", column, u"edtv1s500", u"Edit20", u"Edit40", u"Edit60"},
    {u"1/1024 sec", 0.9765625f, -10, u"1/1000 sec", column, u"edtv1s1000", u"Edit21", u"Edit41", u"Edit61"},
};

// Protocol 5 has eight rows from 1 sec to 1/300 sec. After 1 and 1/2 sec the times are decimal
// fractions (200, 100, 40, 20, 10 and 3.333 ms) without EV code, and caption and label name the
// same speed. Edits are ten apart, as in protocols 1 and 2.
constexpr TSpeedRow protocol5rows[] = {
    {u"1 sec", 1000.0f, 0, u"1-sec", column, u"edtv1", u"Edit11", u"Edit21", u"Edit31"},
    {u"1/2 sec", 500.0f, -1, u"1/2 sec", column, u"edtv1s2", u"Edit12", u"Edit22", u"Edit32"},
    {u"1/5 sec", 200.0f, none, u"1/5 sec", column, u"Edtv1s5", u"Edit13", u"Edit23", u"Edit33"},
    {u"1/10 sec", 100.0f, none, u"1/10 sec", column, u"Edtv1s10", u"Edit14", u"Edit24", u"Edit34"},
    {u"1/25 sec", 40.0f, none, u"1/25 sec", column, u"Edtv1s25", u"Edit15", u"Edit25", u"Edit35"},
    {u"1/50 sec", 20.0f, none, u"1/50 sec", column, u"Edtv1s50", u"Edit16", u"Edit26", u"Edit36"},
    {u"1/100 sec", 10.0f, none, u"1/100 sec", column, u"Edtv1s100", u"Edit17", u"Edit27", u"Edit37"},
    {u"1/300 sec", 3.333f, none, u"1/300 sec", column, u"Edtv1s300", u"Edit18", u"Edit28", u"Edit38"},
};

// Protocol 6 keeps protocol 5's first seven speeds and adds 1/125, 1/150, 1/250, 1/500, 1/1000 and
// 1/1250 sec, for 13 rows with edits twenty apart up to Edit23/Edit43/Edit63. Its 1/125 sec row is
// 8 ms with no code, unlike the 7.8125 ms, code -7 row labelled 1/125 sec in the binary protocols.
constexpr TSpeedRow protocol6rows[] = {
    {u"1 sec", 1000.0f, 0, u"1-sec", column, u"edtv1", u"Edit11", u"Edit31", u"Edit51"},
    {u"1/2 sec", 500.0f, -1, u"1/2 sec", column, u"edtv1s2", u"Edit12", u"Edit32", u"Edit52"},
    {u"1/5 sec", 200.0f, none, u"1/5 sec", column, u"Edtv1s5", u"Edit13", u"Edit33", u"Edit53"},
    {u"1/10 sec", 100.0f, none, u"1/10 sec", column, u"Edtv1s10", u"Edit14", u"Edit34", u"Edit54"},
    {u"1/25 sec", 40.0f, none, u"1/25 sec", column, u"Edtv1s25", u"Edit15", u"Edit35", u"Edit55"},
    {u"1/50 sec", 20.0f, none, u"1/50 sec", column, u"Edtv1s50", u"Edit16", u"Edit36", u"Edit56"},
    {u"1/100 sec", 10.0f, none, u"1/100 sec", column, u"Edtv1s100", u"Edit17", u"Edit37", u"Edit57"},
    {u"1/125 sec", 8.0f, none, u"1/125 sec", column, u"Edtv1s125", u"Edit18", u"Edit38", u"Edit58"},
    {u"1/150 sec", 6.66666f, none, u"1/150 sec", column, u"edtv1s150", u"Edit19", u"Edit39", u"Edit59"},
    {u"1/250 sec", 4.0f, none, u"1/250 sec", column, u"edtv1s250", u"Edit20", u"Edit40", u"Edit60"},
    {u"1/500 sec", 2.0f, none, u"1/500 sec", column, u"edtv1s500", u"Edit21", u"Edit41", u"Edit61"},
    {u"1/1000 sec", 1.0f, none, u"1/1000 sec", column, u"edtv1s1000", u"Edit22", u"Edit42", u"Edit62"},
    {u"1/1250 sec", 0.8f, none, u"1/1250sec", column, u"edtv1s1250", u"Edit23", u"Edit43", u"Edit63"},
};

// Protocol 7 has seven supra rows from 32 to 2 sec, with 20 and 10 sec uncoded; each has only a
// nominal edit and a result edit, Edit70..Edit76 in row order. Its sixteen infra rows run from 1
// sec to 1/8192 sec, with the decimal 1/1250 and 1/1500 sec among the binary ones and edits twenty
// apart up to Edit26/Edit46/Edit66: 7 + 16 = 23 rows.
constexpr TSpeedRow protocol7rows[] = {
    {u"32 sec", 32000.0f, 5, u"30 sec", supra, u"edtv30", u"", u"", u"Edit70"},
    {u"20 sec", 20000.0f, none, u"20 sec", supra, u"edtv20", u"", u"", u"Edit71"},
    {u"16 sec", 16000.0f, 4, u"15 sec", supra, u"edtv15", u"", u"", u"Edit72"},
    {u"10 sec", 10000.0f, none, u"10 sec", supra, u"edtv10", u"", u"", u"Edit73"},
    {u"8 sec", 8000.0f, 3, u"8 sec", supra, u"edtv8", u"", u"", u"Edit74"},
    {u"4 sec", 4000.0f, 2, u"4 sec", supra, u"edtv4", u"", u"", u"Edit75"},
    {u"2 sec", 2000.0f, 1, u"2 sec", supra, u"edtv2", u"", u"", u"Edit76"},
    {u"1 sec", 1000.0f, 0, u"1-sec", infra, u"edtv1", u"Edit11", u"Edit31", u"Edit51"},
    {u"1/2 sec", 500.0f, -1, u"1/2 sec", infra, u"edtv1s2", u"Edit12", u"Edit32", u"Edit52"},
    {u"1/4 sec", 250.0f, -2, u"1/4 sec", infra, u"Edtv1s4", u"Edit13", u"Edit33", u"Edit53"},
    {u"1/8 sec", 125.0f, -3, u"1/8 sec", infra, u"Edtv1s8", u"Edit14", u"Edit34", u"Edit54"},
    {u"1/16 sec", 62.5f, -4, u"1/15 sec", infra, u"Edtv1s15", u"Edit15", u"Edit35", u"Edit55"},
    {u"1/32 sec", 31.25f, -5, u"1/30 sec", infra, u"Edtv1s30", u"Edit16", u"Edit36", u"Edit56"},
    {u"1/64 sec", 15.625f, -6, u"1/60 sec", infra, u"Edtv1s60", u"Edit17", u"Edit37", u"Edit57"},
    {u"1/128 sec", 7.8125f, -7, u"1/125 sec", infra, u"Edtv1s125", u"Edit18", u"Edit38", u"Edit58"},
    {u"1/256 sec", 3.90625f, -8, u"1/250 sec", infra, u"Edtv1s250", u"Edit19", u"Edit39", u"Edit59"},
    {u"1/512 sec", 1.95312f, -9, u"1/500 sec", infra, u"edtv1s500", u"Edit20", u"Edit40", u"Edit60"},
    {u"1/1024 sec", 0.9765625f, -10, u"1/1000 sec", infra, u"edtv1s1000", u"Edit21", u"Edit41", u"Edit61"},
    {u"1/1250 sec", 0.8f, none, u"1/1250 sec", infra, u"edtv1s1250", u"Edit22", u"Edit42", u"Edit62"},
    {u"1/1500 sec", 0.66666f, none, u"1/1500 sec", infra, u"edtv1s1500", u"Edit23", u"Edit43", u"Edit63"},
    {u"1/2048 sec", 0.48828125f, -11, u"1/2000 sec", infra, u"edtv1s2000", u"Edit24", u"Edit44", u"Edit64"},
    {u"1/4096 sec", 0.244140625f, -12, u"1/4000 sec ", infra, u"edtv1s4000", u"Edit25", u"Edit45", u"Edit65"},
    {u"1/8192 sec", 0.12207f, -13, u"1/8000 sec", infra, u"edtv1s8000", u"Edit26", u"Edit46", u"Edit66"},
};

// Protocol 8 has five coded supra rows, 32 sec (code 5) down to 2 sec (code 1), with results
// Edit70..Edit74. Twelve binary infra rows follow, from 1 sec to 1/2048 sec (code -11), ending at
// Edit22/Edit42/Edit62, for 17 rows. The same speed can write to a different result edit than in
// protocol 7: 2 sec uses Edit74 here and Edit76 there.
constexpr TSpeedRow protocol8rows[] = {
    {u"32 sec", 32000.0f, 5, u"3 0sec", supra, u"edtv30", u"", u"", u"Edit70"},
    {u"16 sec", 16000.0f, 4, u"15 sec", supra, u"edtv15", u"", u"", u"Edit71"},
    {u"8 sec", 8000.0f, 3, u"8 sec", supra, u"edtv8", u"", u"", u"Edit72"},
    {u"4 sec", 4000.0f, 2, u"4 sec", supra, u"edtv4", u"", u"", u"Edit73"},
    {u"2 sec", 2000.0f, 1, u"2 sec", supra, u"edtv2", u"", u"", u"Edit74"},
    {u"1 sec", 1000.0f, 0, u"1-sec", infra, u"edtv1", u"Edit11", u"Edit31", u"Edit51"},
    {u"1/2 sec", 500.0f, -1, u"1/2 sec", infra, u"edtv1s2", u"Edit12", u"Edit32", u"Edit52"},
    {u"1/4 sec", 250.0f, -2, u"1/4 sec", infra, u"Edtv1s4", u"Edit13", u"Edit33", u"Edit53"},
    {u"1/8 sec", 125.0f, -3, u"1/8 sec", infra, u"Edtv1s8", u"Edit14", u"Edit34", u"Edit54"},
    {u"1/16 sec", 62.5f, -4, u"1/15 sec", infra, u"Edtv1s15", u"Edit15", u"Edit35", u"Edit55"},
    {u"1/32 sec", 31.25f, -5, u"1/30 sec", infra, u"Edtv1s30", u"Edit16", u"Edit36", u"Edit56"},
    {u"1/64 sec", 15.625f, -6, u"1/60 sec", infra, u"Edtv1s60", u"Edit17", u"Edit37", u"Edit57"},
    {u"1/128 sec", 7.8125f, -7, u"1/125 sec", infra, u"Edtv1s125", u"Edit18", u"Edit38", u"Edit58"},
    {u"1/256 sec", 3.90625f, -8, u"1/250 sec", infra, u"Edtv1s250", u"Edit19", u"Edit39", u"Edit59"},
    {u"1/512 sec", 1.953125f, -9, u"1/500 sec", infra, u"edtv1s500", u"Edit20", u"Edit40", u"Edit60"},
    {u" 1/1024 sec", 0.9765625f, -10, u"1/1000 sec", infra, u"edtv1s1000", u"Edit21", u"Edit41", u"Edit61"},
    {u"1/2048 sec", 0.48828125f, -11, u"1/2000 sec", infra, u"edtv1s2000", u"Edit22", u"Edit42", u"Edit62"},
};

// Protocol 9 has nine decimal speeds, 1/20 sec (50 ms) to 1/500 sec (2 ms), none coded, in one
// column with edits ten apart up to Edit19/Edit29/Edit39. It is the only table that starts below 1
// sec.
constexpr TSpeedRow protocol9rows[] = {
    {u"1/20 sec", 50.0f, none, u"1/20 sec", column, u"edtv1s20", u"Edit11", u"Edit21", u"Edit31"},
    {u"1/25 sec", 40.0f, none, u"1/25 sec", column, u"edtv1s25", u"Edit12", u"Edit22", u"Edit32"},
    {u"1/30 sec", 33.333f, none, u"1/30 sec", column, u"Edtv1s30", u"Edit13", u"Edit23", u"Edit33"},
    {u"1/40 sec", 25.0f, none, u"1/40 sec", column, u"Edtv1s40", u"Edit14", u"Edit24", u"Edit34"},
    {u"1/50 sec", 20.0f, none, u"1/50 sec", column, u"Edtv1s50", u"Edit15", u"Edit25", u"Edit35"},
    {u"1/100 sec", 10.0f, none, u"1/100 sec", column, u"Edtv1s100", u"Edit16", u"Edit26", u"Edit36"},
    {u"1/200 sec", 5.0f, none, u"1/200 sec", column, u"Edtv1s200", u"Edit17", u"Edit27", u"Edit37"},
    {u"1/250 sec", 4.0f, none, u"1/250 sec", column, u"Edtv1s250", u"Edit18", u"Edit28", u"Edit38"},
    {u"1/500 sec", 2.0f, none, u"1/500 sec", column, u"Edtv1s500", u"Edit19", u"Edit29", u"Edit39"},
};

// The infra edit names of the window design do not follow the speeds.
constexpr TSpeedRow protocol10rows[] = {
    {u"20 sec", 20000.0f, none, u"20 sec", supra, u"edtv20", u"", u"", u"Edit70"},
    {u"15 sec", 15000.0f, none, u"15 sec", supra, u"edtv15", u"", u"", u"Edit71"},
    {u"12 sec", 12000.0f, none, u"12 sec", supra, u"edtv12", u"", u"", u"Edit72"},
    {u"10 sec", 10000.0f, none, u"10 sec", supra, u"edtv10", u"", u"", u"Edit73"},
    {u"8 sec", 8000.0f, none, u"8 sec", supra, u"edtv8", u"", u"", u"Edit74"},
    {u"4 sec", 4000.0f, none, u"4 sec", supra, u"edtv4", u"", u"", u"Edit75"},
    {u"2 sec", 2000.0f, none, u"2 sec", supra, u"edtv2", u"", u"", u"Edit76"},
    {u"1 sec", 1000.0f, none, u"1-sec", infra, u"edtv1", u"Edit11", u"Edit31", u"Edit51"},
    {u"1/2 sec", 500.0f, none, u"1/2 sec", infra, u"edtv1s2", u"Edit12", u"Edit32", u"Edit52"},
    {u"1/5 sec", 200.0f, none, u"1/5 sec", infra, u"Edtv1s4", u"Edit13", u"Edit33", u"Edit53"},
    {u"1/10 sec", 100.0f, none, u"1/10 sec", infra, u"Edtv1s8", u"Edit14", u"Edit34", u"Edit54"},
    {u"1/25 sec", 40.0f, none, u"1/25 sec", infra, u"Edtv1s15", u"Edit15", u"Edit35", u"Edit55"},
    {u"1/50 sec", 20.0f, none, u"1/50 sec", infra, u"Edtv1s30", u"Edit16", u"Edit36", u"Edit56"},
    {u"1/100 sec", 10.0f, none, u"1/100 sec", infra, u"Edtv1s60", u"Edit17", u"Edit37", u"Edit57"},
    {u"1/150 sec", 6.66666f, none, u"1/150 sec", infra, u"Edtv1s125", u"Edit18", u"Edit38", u"Edit58"},
    {u"1/175 sec", 5.714285f, none, u"1/175 sec", infra, u"Edtv1s250", u"Edit19", u"Edit39", u"Edit59"},
    {u"1/200 sec", 5.0f, none, u"1/200 sec", infra, u"edtv1s500", u"Edit20", u"Edit40", u"Edit60"},
    {u"1/300 sec", 3.33333f, none, u"1/250 sec", infra, u"edtv1s1000", u"Edit21", u"Edit41", u"Edit61"},
    {u"1/500 sec", 2.0f, none, u"1/300 sec", infra, u"edtv1s1250", u"Edit22", u"Edit42", u"Edit62"},
    {u"1/750 sec", 1.33333f, none, u"1/500 sec", infra, u"edtv1s1500", u"Edit23", u"Edit43", u"Edit63"},
    {u"1/1000 sec", 1.0f, none, u"1/1000 sec", infra, u"edtv1s2000", u"Edit24", u"Edit44", u"Edit64"},
    {u"1/1250 sec", 0.8f, none, u"1/1250 sec ", infra, u"edtv1s4000", u"Edit25", u"Edit45", u"Edit65"},
};

// protocol, extended window, caption message, rows
constexpr TProtocolTable protocoltables[] = {
    {1, false, 110, protocol1rows},
    {2, false, 111, protocol2rows},
    {3, false, 112, protocol3rows},
    {4, false, 113, protocol4rows},
    {5, false, 114, protocol5rows},
    {6, false, 115, protocol6rows},
    {7, true, 116, protocol7rows},
    {8, true, 117, protocol8rows},
    {9, false, 118, protocol9rows},
    {10, true, 119, protocol10rows},
};

} // namespace

// protocoltables lists protocols 1 to 10 in order with caption messages 110 to 119, and only 7, 8
// and 10 are extended. Protocol 10 has seven supra rows from 20 to 2 sec and fifteen infra rows
// from 1 sec to 1/1250 sec, none coded. Example: protocoltable(10) gives protocoltables[9] with 22
// rows, protocoltable(11) gives protocoltables[0], and 0 and 12 give nullptr.
const TProtocolTable *protocoltable(int protocol)
{
    // The default protocol has no table of its own. The returned table still says protocol 1, so
    // the result does not tell 11 from 1.
    if (protocol == defaultprotocol)
        protocol = Pk1;
    if (protocol < Pk1 || protocol > Pk10)
        return nullptr;
    // Relies on protocoltables holding protocol n at index n - 1; reordering or inserting an entry
    // would hand back another protocol's rows.
    return &protocoltables[protocol - 1];
}

bool isextendedprotocol(int protocol)
{
    const TProtocolTable *table = protocoltable(protocol);
    // False both for standard protocols and for numbers without a table; 11 is read as protocol 1
    // and so is not extended.
    return table && table->extended;
}
