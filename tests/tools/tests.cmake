# The layer rule on every include under src/, and the checker itself on fixture trees (a
# wrong include must fail, naming its file and line).
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME layers_check_tree COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/scripts/check_layers.py
                                        ${CMAKE_SOURCE_DIR})
add_test(NAME layers_checker_fixtures COMMAND Python3::Interpreter ${CMAKE_CURRENT_LIST_DIR}/check_layers_test.py)
# scripts/build configures again when its options change (cmake stubbed out).
add_test(NAME build_script_reconfigures COMMAND Python3::Interpreter ${CMAKE_CURRENT_LIST_DIR}/build_script_test.py)
