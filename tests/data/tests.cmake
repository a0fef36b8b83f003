# A level table with a generator is the generator's output, byte for byte.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME data_race_table_is_generated
         COMMAND Python3::Interpreter ${CMAKE_CURRENT_LIST_DIR}/check_generated_table.py
                 ${CMAKE_SOURCE_DIR}/scripts/tools/gen_race.py ${CMAKE_SOURCE_DIR}/data/race.json)
