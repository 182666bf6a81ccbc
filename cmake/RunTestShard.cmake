# Runs one share of a Qt Test program's data rows: every SHARDS-th row
# (counted from 0) starting at SHARD, so that a program that walks many rows
# stays within a per-test limit that fits a hang, not its own length.
#   cmake -DTEST=<program> -DSHARD=<i> -DSHARDS=<n> -P RunTestShard.cmake
execute_process(COMMAND "${TEST}" -datatags
                OUTPUT_VARIABLE listing RESULT_VARIABLE listed)
if(NOT listed EQUAL 0)
  message(FATAL_ERROR "${TEST} -datatags failed (${listed})")
endif()
# A row name is passed on as one argument "function:tag"; a semicolon in it
# would split it into CMake list elements.
if(listing MATCHES ";")
  message(FATAL_ERROR "${TEST}: a data tag holds a semicolon; rows cannot be shared out")
endif()
string(REPLACE "\n" ";" lines "${listing}")
set(rows)
set(index 0)
foreach(line IN LISTS lines)
  # "<class> <function>" or "<class> <function> <tag, maybe with blanks>"
  if(NOT line MATCHES "^[^ ]+ ([^ ]+)( (.*))?$")
    continue()
  endif()
  set(row "${CMAKE_MATCH_1}")
  if(CMAKE_MATCH_2)
    set(row "${row}:${CMAKE_MATCH_3}")
  endif()
  math(EXPR mine "${index} % ${SHARDS}")
  if(mine EQUAL SHARD)
    list(APPEND rows "${row}")
  endif()
  math(EXPR index "${index} + 1")
endforeach()
if(NOT rows)
  message(STATUS "no row falls to share ${SHARD} of ${SHARDS}")
  return()
endif()
execute_process(COMMAND "${TEST}" ${rows} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${TEST} failed (${result}) in share ${SHARD} of ${SHARDS}")
endif()
