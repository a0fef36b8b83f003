# The program's own command line: what it refuses and what it stores.
add_test(NAME app_command_line
         COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/command_line.sh $<TARGET_FILE:skyhop> ${CMAKE_BINARY_DIR}/app-data/command-line)
set_tests_properties(app_command_line PROPERTIES TIMEOUT 300 LABELS app)
add_test(NAME app_level_tables
         COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/level_tables.sh $<TARGET_FILE:skyhop> ${CMAKE_SOURCE_DIR}
                 ${CMAKE_BINARY_DIR}/app-data/level-tables)
set_tests_properties(app_level_tables PROPERTIES TIMEOUT 300 LABELS app)
add_test(NAME app_window_module
         COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/window_module.sh $<TARGET_FILE:skyhop> ${CMAKE_BINARY_DIR}/app-data/window-module)
set_tests_properties(app_window_module PROPERTIES TIMEOUT 120 LABELS app)
