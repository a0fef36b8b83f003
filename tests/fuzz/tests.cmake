# Short libFuzzer run of the level-table loader (clang, its own build folder); skipped without
# clang. Longer runs by hand: see fuzz/CMakeLists.txt.
add_test(NAME fuzz_level_table_short
         COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/run_level_table_fuzz.sh ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/fuzz-clang 20)
set_tests_properties(fuzz_level_table_short PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 900 LABELS fuzz)
