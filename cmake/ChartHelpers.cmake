# Sources are collected by folder so that adding a file needs no edit here.
function(chart_glob_sources out)
  set(result)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${dir}/*.cpp")
    list(APPEND result ${found})
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# One GoogleTest executable per test folder. CTest runs each of its test suites as a test of its
# own ("test_chart.ChartStreamTest"), so that the suites run in parallel: after the link, the
# executable lists its suites (cmake/GTestSuites.cmake) and CTest reads that list when it starts.
# One process per suite rather than per case: starting one under the sanitizers costs more than
# most cases take.
function(chart_add_test_suite name dir)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS "${dir}/*.cpp")
  if(NOT found)
    return()
  endif()
  # Every suite runs under the one fixed today of tests/common/FixedToday.cpp.
  add_executable(${name} ${found} ${PROJECT_SOURCE_DIR}/tests/common/FixedToday.cpp)
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gtest_main GTest::gmock)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR}/${dir})
  target_compile_definitions(${name} PRIVATE
    CHART_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    CHART_BINARY_DIR="${PROJECT_BINARY_DIR}")

  set(suites "${CMAKE_CURRENT_BINARY_DIR}/${name}_suites.txt")
  add_custom_command(TARGET ${name} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -D EXECUTABLE=$<TARGET_FILE:${name}> -D WORKING_DIRECTORY=${CMAKE_CURRENT_BINARY_DIR}
            -D OUTPUT=${suites} -P ${PROJECT_SOURCE_DIR}/cmake/GTestSuites.cmake
    BYPRODUCTS ${suites}
    VERBATIM)
  string(CONFIGURE [=[
if(EXISTS "@suites@")
  file(STRINGS "@suites@" suites)
  foreach(suite IN LISTS suites)
    add_test("@name@.${suite}" "$<TARGET_FILE:@name@>" "--gtest_filter=${suite}.*")
    set_tests_properties("@name@.${suite}" PROPERTIES WORKING_DIRECTORY "@CMAKE_CURRENT_BINARY_DIR@"
      ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1;UBSAN_OPTIONS=print_stacktrace=1")
  endforeach()
else()
  add_test(@name@_NOT_BUILT @name@_NOT_BUILT)
endif()
]=] tests @ONLY)
  file(GENERATE OUTPUT "${CMAKE_CURRENT_BINARY_DIR}/${name}_tests.cmake" CONTENT "${tests}")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${CMAKE_CURRENT_BINARY_DIR}/${name}_tests.cmake")
endfunction()

# Precompiled headers of the large targets: the standard library and the platform headers that
# most of their sources include. Only headers that seldom change belong here, since editing one
# rebuilds the whole target; the identifier headers and the component's own headers stay out, so
# that editing them rebuilds only their users.
set(CHART_PCH_STANDARD
  <algorithm> <array> <atomic> <cmath> <cstdint> <cstring> <functional> <limits> <memory>
  <optional> <span> <string> <string_view> <tuple> <unordered_map> <utility> <variant> <vector>)
set(CHART_PCH_PLATFORM_BASE
  [["platform/com/ComPtr.h"]] [["platform/com/Guid.h"]] [["platform/com/HResult.h"]]
  [["platform/com/Unknown.h"]] [["platform/core/Exception.h"]] [["platform/memx/Memx.h"]]
  [["platform/tql/BasicString.h"]])
set(CHART_PCH_PLATFORM_VALUES
  [["platform/com/InterfaceMap.h"]] [["platform/com/ObjectRoot.h"]] [["platform/core/Border.h"]]
  [["platform/core/Color.h"]] [["platform/core/Date.h"]] [["platform/core/Font.h"]]
  [["platform/core/Geometry.h"]] [["platform/core/Line.h"]] [["platform/core/LocalWString.h"]]
  [["platform/core/Numeric.h"]] [["platform/core/PersistentObject.h"]]
  [["platform/core/ScriptInterfaces.h"]] [["platform/core/Type.h"]] [["platform/core/Value.h"]]
  [["platform/core/ValueInterfaces.h"]])

function(chart_precompile_headers target)
  if(CHART_PCH AND TARGET ${target})
    target_precompile_headers(${target} PRIVATE ${ARGN})
  endif()
endfunction()

# The module-process fixture (tests/common/ChartModuleProcess.*) that the chart tests and the
# benchmarks share; made once, by whichever of tests/ and bench/ asks first.
function(chart_test_process_library)
  if(TARGET chart_test_process OR NOT TARGET chart_objects OR NOT TARGET hostkit)
    return()
  endif()
  add_library(chart_test_process STATIC ${PROJECT_SOURCE_DIR}/tests/common/ChartModuleProcess.cpp)
  target_include_directories(chart_test_process PUBLIC ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(chart_test_process PUBLIC chart_objects hostkit platform_core)
endfunction()
