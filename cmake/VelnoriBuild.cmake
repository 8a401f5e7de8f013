# Shared build rules: warnings, exact floating point, and one helper to register a test.

# The row texts must come out the same on every machine: no fused multiply-add may change
# a rounding, and fast-math reorderings are refused outright.
foreach(flags IN ITEMS CMAKE_CXX_FLAGS CMAKE_CXX_FLAGS_RELEASE CMAKE_CXX_FLAGS_RELWITHDEBINFO
                       CMAKE_CXX_FLAGS_DEBUG)
  if("${${flags}}" MATCHES "fast-math|Ofast")
    message(FATAL_ERROR "${flags} asks for -ffast-math or -Ofast; the tables must be exact")
  endif()
endforeach()

# Optimised whatever the build type: a type CMake gives no flags of its own (Debian's
# "None", which brings its flags in CMAKE_CXX_FLAGS) gets -O2 unless those flags choose an
# -O themselves (Debian's noopt gives -O0). -ffp-contract=off is added to every target
# below in any case.
string(TOUPPER "${CMAKE_BUILD_TYPE}" velnori_build_type)
if(NOT CMAKE_CONFIGURATION_TYPES AND NOT velnori_build_type MATCHES "^(DEBUG|RELEASE|RELWITHDEBINFO|MINSIZEREL)$"
   AND NOT " ${CMAKE_CXX_FLAGS} " MATCHES " -O")
  add_compile_options(-O2)
endif()

# The sanitizer build: every target, its tests included, with ASan and UBSan; any report
# fails the test that caused it.
if(VELNORI_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
  set(VELNORI_SANITIZER_ENV
      "ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
      "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
endif()

# The ThreadSanitizer build: every target with TSan, and of the tests only those whose
# code runs threads (the tracking session, Hamlib's devices, the tools with their signal
# threads, the JPL reader's rows read from several threads); any report fails the test
# that caused it, the tools' executables included.
# Hamlib itself is not instrumented: TSan sees only what it intercepts of it, and has
# reported nothing there, so nothing is suppressed.
set(VELNORI_THREAD_SANITIZED_TESTS tracking_test hamlib_test cli_test tracktool_test skytool_test tabletool_test
                                   outlooktool_test jpl_test)
if(VELNORI_THREAD_SANITIZE)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
  set(VELNORI_SANITIZER_ENV
      "TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1")
endif()

# (-Wno-restrict: GCC 12 warns falsely about std::string's operator+.)
function(velnori_options target)
  target_compile_options(${target} PRIVATE -ffp-contract=off -fno-fast-math
                                           -Wall -Wextra -Wshadow -Wconversion -Wno-sign-conversion
                                           $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
endfunction()

# velnori_library(name SOURCES ... LIBS ...): a static library of one folder, whose headers
# are found by their file name.
function(velnori_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  velnori_options(${name})
endfunction()

# velnori_test(name SOURCES ... LIBS ... [WIDGETS]): one GoogleTest executable under ctest.
# WIDGETS runs it on the offscreen platform, so no display is needed.
function(velnori_test name)
  if(NOT VELNORI_TESTS)
    return()
  endif()
  if(VELNORI_THREAD_SANITIZE AND NOT name IN_LIST VELNORI_THREAD_SANITIZED_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "WIDGETS" "" "SOURCES;LIBS" ${ARGN})
  if(ARG_WIDGETS)
    add_executable(${name} ${ARG_SOURCES} ${CMAKE_SOURCE_DIR}/testsupport/QtTestMain.cpp)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock Qt6::Test)
  else()
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest_main GTest::gmock)
  endif()
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/testsupport)
  target_compile_definitions(${name} PRIVATE VELNORI_TEST_DATA="${CMAKE_SOURCE_DIR}/testdata"
                                             VELNORI_DATA="${CMAKE_SOURCE_DIR}/data")
  velnori_options(${name})
  add_test(NAME ${name} COMMAND ${name})
  set(environment ${VELNORI_SANITIZER_ENV})
  if(ARG_WIDGETS)
    list(APPEND environment "QT_QPA_PLATFORM=offscreen")
  endif()
  if(environment)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}")
  endif()
endfunction()
