# Record a headless autopilot run, play it back without the autopilot: the same outcome and
# the same final position to the bit; refusals of another level and of damaged files.
foreach(level career:1 career:7 race:1 rescue:1 race:2)
  string(REPLACE ":" "_" name ${level})
  add_test(NAME e2e_replay_${name}
           COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/replay_round_trip.sh $<TARGET_FILE:skyhop>
                   ${CMAKE_BINARY_DIR}/e2e-data/replay-${name} ${level})
  set_tests_properties(e2e_replay_${name} PROPERTIES TIMEOUT 300 LABELS e2e)
endforeach()
# A lost race (a careless pilot): the failure and its reason come back from the replay too.
set_tests_properties(e2e_replay_race_2 PROPERTIES ENVIRONMENT SKYHOP_AUTOPILOT_RACE_SPEED=60)
# A windowed run (measured frame times) replayed headless.
add_test(NAME e2e_replay_windowed
         COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/windowed_round_trip.sh $<TARGET_FILE:skyhop>
                 ${CMAKE_BINARY_DIR}/e2e-data/replay-windowed)
set_tests_properties(e2e_replay_windowed PROPERTIES TIMEOUT 300 LABELS e2e)
