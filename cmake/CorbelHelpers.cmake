# Helpers shared by every folder's CMakeLists.txt.

# Adds each immediate subfolder of the current source folder that has a CMakeLists.txt.
function(corbel_add_subfolders)
  file(GLOB children RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child}
       AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

add_custom_target(corbel_core_tests)

option(CORBEL_CORE_TESTS "Build and register the core test programs" ON)
set(CORBEL_TEST_OPTIONS "" CACHE STRING
  "Compile options of the test programs' own sources, after the build's, as on a command line (scripts/test.sh: -O1)")
separate_arguments(corbel_test_options UNIX_COMMAND "${CORBEL_TEST_OPTIONS}")

# corbel_test(NAME [WINDOWS] [TOGETHER filter [RUNS n]] SOURCES sources... LIBS libs...): one
# GoogleTest program registered with CTest, each test run by a process of its own. Programs of the
# window layer and the editor's windows say WINDOWS: their tests carry the label "windows"; every
# other program's carry "core" and is built by the target corbel_core_tests. With
# CORBEL_CORE_TESTS off a core program is left out of the build and its tests are not registered.
# The tests a GoogleTest filter of TOGETHER names (tests that read the same drawings, which a
# process draws once) run instead in RUNS processes (1 unless given) sharing them out, registered
# as NAME.together.1 and on; they are started first, being the longest. A process that crashes
# stops the rest of its share: its output shows the test it was in.
function(corbel_test name)
  cmake_parse_arguments(T "WINDOWS" "TOGETHER;RUNS" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_compile_options(${name} PRIVATE ${corbel_test_options})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE CORBEL_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/data")
  if(T_WINDOWS)
    set(label windows)
  else()
    set(label core)
    add_dependencies(corbel_core_tests ${name})
    if(NOT CORBEL_CORE_TESTS)
      set_target_properties(${name} PROPERTIES EXCLUDE_FROM_ALL ON)
      return()
    endif()
  endif()
  set(registry "CORBEL_REGISTRY=${CMAKE_CURRENT_BINARY_DIR}/${name}.registry")
  if(T_TOGETHER)
    set(alone TEST_FILTER "-${T_TOGETHER}")
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 ${alone} PROPERTIES ENVIRONMENT "${registry}" LABELS ${label})
  if(NOT T_TOGETHER)
    return()
  endif()
  if(NOT T_RUNS)
    set(T_RUNS 1)
  endif()
  math(EXPR last "${T_RUNS} - 1")
  foreach(run RANGE ${last})
    math(EXPR number "${run} + 1")
    add_test(NAME ${name}.together.${number} COMMAND ${name} --gtest_filter=${T_TOGETHER})
    set_tests_properties(${name}.together.${number} PROPERTIES
      ENVIRONMENT "${registry};GTEST_TOTAL_SHARDS=${T_RUNS};GTEST_SHARD_INDEX=${run}"
      LABELS ${label} COST 1000000)
  endforeach()
endfunction()
