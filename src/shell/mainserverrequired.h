#pragma once
// The test of the commands that need the MySQL server, or a database on it.

// True while connected to the server; otherwise message 1161 "You are not connected :
// request not submitted" and false.
bool serverrequired();
// True while a database with the program's tables is connected; otherwise message 1161
// and false.
bool databaserequired();
