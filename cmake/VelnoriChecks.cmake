# The checks beside the unit tests, run by scripts/test.sh in the same ctest run so that
# one summary covers them all:
# - the whole test suite again in the sanitizer tree (ASan and UBSan), built beforehand;
# - the tests of the threads in the ThreadSanitizer tree, built beforehand;
# - every fuzz target for a short, bounded time;
# - the whole program under Xvfb and openbox, closed by a real close request;
# - the formatting of every C++ file against .clang-format;
# - the tree configured without windows (VELNORI_GUI=OFF), with the layers' checks in it;
# - a tree configured as Debian configures it (build type None, its flags without an -O),
#   whose every file must still be built optimised and with -ffp-contract=off.
set(VELNORI_SANITIZED_TREE "${CMAKE_SOURCE_DIR}/build-asan" CACHE PATH "The tree built with VELNORI_SANITIZE")
set(VELNORI_FUZZ_SECONDS 20 CACHE STRING "Seconds each fuzz target runs in the checks")

add_test(NAME sanitized_suite
         COMMAND ${CMAKE_CTEST_COMMAND} --test-dir ${VELNORI_SANITIZED_TREE} --output-on-failure)
set_tests_properties(sanitized_suite PROPERTIES TIMEOUT 900)

set(VELNORI_THREAD_SANITIZED_TREE "${CMAKE_SOURCE_DIR}/build-tsan" CACHE PATH "The tree built with VELNORI_THREAD_SANITIZE")
add_test(NAME thread_sanitized_suite
         COMMAND ${CMAKE_CTEST_COMMAND} --test-dir ${VELNORI_THREAD_SANITIZED_TREE} --output-on-failure)
set_tests_properties(thread_sanitized_suite PROPERTIES TIMEOUT 900)

if(EXISTS ${CMAKE_SOURCE_DIR}/scripts/fuzz.sh)
  add_test(NAME fuzz_targets COMMAND ${CMAKE_SOURCE_DIR}/scripts/fuzz.sh ${VELNORI_FUZZ_SECONDS}
           WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
  set_tests_properties(fuzz_targets PROPERTIES TIMEOUT 900)
endif()

if(VELNORI_GUI)
  add_test(NAME whole_program COMMAND ${CMAKE_SOURCE_DIR}/scripts/whole-program-check.sh $<TARGET_FILE:velnori>
           WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
  set_tests_properties(whole_program PROPERTIES TIMEOUT 300)
endif()

add_test(NAME formatting COMMAND ${CMAKE_SOURCE_DIR}/scripts/check-format.sh WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})

# Configuring alone costs a few seconds; what would keep core/, io/ and tools/ from building
# without Qt Widgets is refused by the layers' checks of every configure (VelnoriLayers.cmake).
add_test(NAME gui_off_configure
         COMMAND ${CMAKE_COMMAND} -S ${CMAKE_SOURCE_DIR} -B ${CMAKE_BINARY_DIR}/gui-off -G ${CMAKE_GENERATOR}
                 -DCMAKE_CXX_COMPILER=${CMAKE_CXX_COMPILER} -DCMAKE_BUILD_TYPE=Release -DVELNORI_GUI=OFF)
set_tests_properties(gui_off_configure PROPERTIES TIMEOUT 120)

add_test(NAME optimised_without_build_type
         COMMAND bash -c "env -u DEB_BUILD_OPTIONS ${CMAKE_COMMAND} -S '${CMAKE_SOURCE_DIR}' -B '${CMAKE_BINARY_DIR}/no-build-type' \
                 -G '${CMAKE_GENERATOR}' -DCMAKE_CXX_COMPILER='${CMAKE_CXX_COMPILER}' -DCMAKE_BUILD_TYPE=None \
                 '-DCMAKE_CXX_FLAGS=-g -fstack-protector-strong -Wformat' -DVELNORI_GUI=OFF >/dev/null && \
                 env -u DEB_BUILD_OPTIONS '${CMAKE_SOURCE_DIR}/scripts/check-compile-flags.sh' '${CMAKE_BINARY_DIR}/no-build-type'")
set_tests_properties(optimised_without_build_type PROPERTIES TIMEOUT 120)
