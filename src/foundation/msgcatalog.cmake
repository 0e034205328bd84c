# Turns the message catalogue msgcatalog.tsv into the C++ table msgcatalog_table.inc.
# Usage: cmake -DSOURCE=<msgcatalog.tsv> -DTARGET=<msgcatalog_table.inc> -P msgcatalog.cmake
#
# The .tsv file: the header line "number<TAB>en<TAB>fr<TAB>de", then one line per
# number with its English, French and German texts, tab-separated. Blanks at the
# start or end of a text are part of it.

set(header "number\ten\tfr\tde\n")
file(READ "${SOURCE}" rows)
string(REPLACE "\r" "" rows "${rows}")
string(FIND "${rows}" "${header}" headerat)
if(NOT headerat EQUAL 0)
  message(FATAL_ERROR "${SOURCE}: the first line must be: number<TAB>en<TAB>fr<TAB>de")
endif()
string(LENGTH "${header}" headerlength)
string(SUBSTRING "${rows}" ${headerlength} -1 rows)
if(NOT rows MATCHES "\n$")
  string(APPEND rows "\n")
endif()
if(rows MATCHES "\\)~\"")
  message(FATAL_ERROR "${SOURCE}: a text holds )~\" which ends the C++ raw strings")
endif()

string(REGEX REPLACE "([0-9]+)\t([^\t\n]*)\t([^\t\n]*)\t([^\t\n]*)\n"
       "    {\\1, uR\"~(\\2)~\", uR\"~(\\3)~\", uR\"~(\\4)~\"},\n" table "${rows}")
if(table MATCHES "\t" OR table MATCHES "(^|\n)[^ ]")
  message(FATAL_ERROR "${SOURCE}: every line must be a number and three texts, tab-separated")
endif()

file(WRITE "${TARGET}"
     "// Made from msgcatalog.tsv by msgcatalog.cmake: edit the .tsv file.\n"
     "constexpr MessageEntry messageentries[] = {\n${table}};\n")
