#pragma once
// The diagnostic's look at the files of the run folder: the initialisation file's
// revision, the two report templates, the four catalogue files and the protocol names.
// Nothing here writes a file or shows a message.

// The initialisation file is there and its Revision date is "151019".
bool inifilecurrent();
// How many of the two report templates are there: 0 to 2.
int templatesfound();
// 10 + k when "protocoles.mvx" is there, else k, where k counts the other three
// catalogue files found.
int cataloguefilescode();
// "protocoles.mvx" can be read and, after its header lines and separator, names exactly
// ten protocols: empty lines skipped, a name repeated in any letter case counted once.
bool protocolnamescomplete();
