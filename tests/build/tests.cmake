# How the build itself is configured.
add_test(NAME build_plain_release_keeps_warnings
         COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/default_build.sh ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/build-check/plain-release)
set_tests_properties(build_plain_release_keeps_warnings PROPERTIES TIMEOUT 300 LABELS build)
