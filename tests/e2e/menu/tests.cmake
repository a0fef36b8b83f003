# The menu played through its own buttons, from a fresh installation into two career levels.
add_test(NAME e2e_menu_career_round_trip
         COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/menu_career_round_trip.sh $<TARGET_FILE:skyhop>
                 ${CMAKE_BINARY_DIR}/e2e-data/menu-round-trip)
set_tests_properties(e2e_menu_career_round_trip PROPERTIES TIMEOUT 300 LABELS e2e)
add_test(NAME e2e_menu_level_handover
         COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/level_handover.sh $<TARGET_FILE:skyhop>
                 ${CMAKE_BINARY_DIR}/e2e-data/menu-level-handover)
set_tests_properties(e2e_menu_level_handover PROPERTIES TIMEOUT 120 LABELS e2e)
