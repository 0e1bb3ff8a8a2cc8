# Run after a GoogleTest executable is linked (cmake -P): writes the names of its test suites,
# one a line, to OUTPUT, for chart_add_test_suite's CTest entries.
# In: EXECUTABLE, WORKING_DIRECTORY, OUTPUT.
execute_process(
  COMMAND "${EXECUTABLE}" --gtest_list_tests
  WORKING_DIRECTORY "${WORKING_DIRECTORY}"
  RESULT_VARIABLE result
  OUTPUT_VARIABLE listing
  ERROR_VARIABLE errors
  TIMEOUT 120)
if(NOT result EQUAL 0)
  file(REMOVE "${OUTPUT}")
  message(FATAL_ERROR "${EXECUTABLE} --gtest_list_tests failed (${result}):\n${errors}")
endif()

# A suite line starts in the first column and ends with a dot ("Suite." or
# "Instances/Suite.  # TypeParam = ..."); its cases follow, indented.
string(REGEX MATCHALL "(^|\n)[^ \n#][^ \n]*\\." suites "${listing}")
set(content "")
foreach(suite IN LISTS suites)
  string(REGEX REPLACE "^\n?(.*)\\.$" "\\1" suite "${suite}")
  string(APPEND content "${suite}\n")
endforeach()
if(content STREQUAL "")
  file(REMOVE "${OUTPUT}")
  message(FATAL_ERROR "${EXECUTABLE} lists no test suite")
endif()
file(WRITE "${OUTPUT}" "${content}")
