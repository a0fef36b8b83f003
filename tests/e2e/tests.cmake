# Whole-program career runs: the autopilot plays every career level headless from a fresh data
# folder and must complete it; one more run checks what the finished level left in the store.
foreach(n RANGE 1 25)
  add_test(NAME e2e_career_level_${n}
           COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/run_career_level.sh $<TARGET_FILE:skyhop>
                   ${CMAKE_BINARY_DIR}/e2e-data/career-${n} ${n})
  set_tests_properties(e2e_career_level_${n} PROPERTIES TIMEOUT 300 LABELS e2e)
endforeach()
# Every other aircraft on every level: each run takes a fraction of a second.
foreach(aircraft RANGE 2 9)
  foreach(n RANGE 1 25)
    add_test(NAME e2e_career_aircraft_${aircraft}_level_${n}
             COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/run_career_level.sh $<TARGET_FILE:skyhop>
                     ${CMAKE_BINARY_DIR}/e2e-data/career-a${aircraft}-${n} ${n} ${aircraft})
    set_tests_properties(e2e_career_aircraft_${aircraft}_level_${n} PROPERTIES TIMEOUT 300 LABELS e2e)
  endforeach()
endforeach()
add_test(NAME e2e_career_progress
         COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/check_career_progress.sh $<TARGET_FILE:skyhop>
                 ${CMAKE_BINARY_DIR}/e2e-data/career-progress)
set_tests_properties(e2e_career_progress PROPERTIES TIMEOUT 300 LABELS e2e)
# Every race: the autopilot wins it headless from a fresh data folder; one more run checks what a
# won race leaves in the store and that a careless pilot loses.
foreach(n RANGE 1 11)
  add_test(NAME e2e_race_${n}
           COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/run_race.sh $<TARGET_FILE:skyhop> ${CMAKE_BINARY_DIR}/e2e-data/race-${n} ${n})
  set_tests_properties(e2e_race_${n} PROPERTIES TIMEOUT 300 LABELS e2e)
endforeach()
add_test(NAME e2e_race_progress
         COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/check_race_progress.sh $<TARGET_FILE:skyhop>
                 ${CMAKE_BINARY_DIR}/e2e-data/race-progress)
set_tests_properties(e2e_race_progress PROPERTIES TIMEOUT 300 LABELS e2e)
# The final's pacer: a pilot a little slower than a good one is caught by it before the line.
add_test(NAME e2e_race_11_pacer_catches_a_slow_pilot
         COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/run_race.sh $<TARGET_FILE:skyhop> ${CMAKE_BINARY_DIR}/e2e-data/race-11-slow 11 failed)
set_tests_properties(e2e_race_11_pacer_catches_a_slow_pilot PROPERTIES TIMEOUT 300 LABELS e2e
                     ENVIRONMENT SKYHOP_AUTOPILOT_RACE_SPEED=95 PASS_REGULAR_EXPRESSION "pacer reached the line first")
# Every rescue: the autopilot completes it headless from a fresh data folder (water and goods
# through the drop button, the landing finales on the runway); one more run checks what the last
# rescue leaves in the store.
foreach(n RANGE 1 10)
  add_test(NAME e2e_rescue_${n}
           COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/run_rescue_level.sh $<TARGET_FILE:skyhop>
                   ${CMAKE_BINARY_DIR}/e2e-data/rescue-${n} ${n})
  set_tests_properties(e2e_rescue_${n} PROPERTIES TIMEOUT 300 LABELS e2e)
endforeach()
add_test(NAME e2e_rescue_progress
         COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/check_rescue_progress.sh $<TARGET_FILE:skyhop>
                 ${CMAKE_BINARY_DIR}/e2e-data/rescue-progress)
set_tests_properties(e2e_rescue_progress PROPERTIES TIMEOUT 300 LABELS e2e)
add_test(NAME e2e_menu_rescue_round_trip
         COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/menu_rescue_round_trip.sh $<TARGET_FILE:skyhop>
                 ${CMAKE_BINARY_DIR}/e2e-data/menu-rescue-round-trip)
set_tests_properties(e2e_menu_rescue_round_trip PROPERTIES TIMEOUT 300 LABELS e2e)
add_test(NAME e2e_menu_race_round_trip
         COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/menu_race_round_trip.sh $<TARGET_FILE:skyhop>
                 ${CMAKE_BINARY_DIR}/e2e-data/menu-race-round-trip)
set_tests_properties(e2e_menu_race_round_trip PROPERTIES TIMEOUT 300 LABELS e2e)
# Installed into a fresh prefix, the program runs from anywhere on its installed tables, its
# desktop files validate, and an uninstall takes back every file.
add_test(NAME e2e_install_and_run
         COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/install/run_installed.sh ${CMAKE_BINARY_DIR}
                 ${CMAKE_BINARY_DIR}/e2e-data/install ${CMAKE_SOURCE_DIR})
set_tests_properties(e2e_install_and_run PROPERTIES TIMEOUT 300 LABELS e2e)
