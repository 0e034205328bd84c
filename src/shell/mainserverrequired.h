#pragma once
// The test of the commands that need the MySQL server.

// True while connected to the server; otherwise message 1161 "You are not connected :
// request not submitted" and false.
bool serverrequired();
