# Reads an ISO 2709 file with yaz-marcdump and fails on any complaint but
# its known warning about leader positions 22-23 (this format's entry map
# has two blanks there). Run with -DMARC_FILE=<file> -DRECORDS=<count>.
find_program(YAZ_MARCDUMP yaz-marcdump)
if(NOT YAZ_MARCDUMP)
  message(FATAL_ERROR "yaz-marcdump not found (Debian package yaz; scripts/setup installs it)")
endif()
if(NOT EXISTS "${MARC_FILE}")
  message(FATAL_ERROR "no ISO 2709 file ${MARC_FILE}")
endif()
execute_process(COMMAND ${YAZ_MARCDUMP} -i marc -o line "${MARC_FILE}"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "yaz-marcdump failed (${rc}): ${err}")
endif()
# The text is GBK: a trail byte may be "[" or "]", which CMake's list
# splitting would take for brackets, and ";" would split a line, so these
# three are neutralised before the lines are cut apart.
set(text "${out}\n${err}")
string(REPLACE ";" "," text "${text}")
string(REPLACE "[" "<" text "${text}")
string(REPLACE "]" ">" text "${text}")
string(REPLACE "\n" ";" lines "${text}")
set(records 0)
foreach(line IN LISTS lines)
  if(line MATCHES "^[0-9][0-9][0-9][0-9][0-9]n")
    math(EXPR records "${records} + 1")
  endif()
  # yaz-marcdump puts each complaint in parentheses on a line of its own.
  if(line MATCHES "^\\(" AND NOT line MATCHES "^\\(Length implementation at offset 2[23] ")
    message(FATAL_ERROR "yaz-marcdump complains: ${line}")
  endif()
endforeach()
if(NOT records EQUAL RECORDS)
  message(FATAL_ERROR "yaz-marcdump read ${records} records, expected ${RECORDS}:\n${out}\n${err}")
endif()
message(STATUS "yaz-marcdump read ${records} records")
