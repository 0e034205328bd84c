# Turns resources/newresults.sql, the statements that make the local table, into the
# C++ text newresults_sql.inc, so that the program makes rebuild copies with the very
# statements the shipped empty database is made with.
# Usage: cmake -DSOURCE=<newresults.sql> -DTARGET=<newresults_sql.inc> -P newresultssql.cmake

file(READ "${SOURCE}" statements)
string(REPLACE "\r" "" statements "${statements}")
if(statements MATCHES "\\)~\"")
  message(FATAL_ERROR "${SOURCE}: the statements hold )~\" which ends the C++ raw string")
endif()
file(WRITE "${TARGET}"
     "// Made from resources/newresults.sql by newresultssql.cmake: edit the .sql file.\n"
     "constexpr char16_t newresultssql[] = uR\"~(${statements})~\";\n")
