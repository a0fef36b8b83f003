# The first scene end to end from a fresh data folder, with the consent form required (DE) and
# not required (US).
foreach(region DE US)
  add_test(NAME e2e_startup_flow_${region}
           COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/run_startup_flow.sh $<TARGET_FILE:skyhop>
                   ${CMAKE_BINARY_DIR}/e2e-data/startup-${region} ${region})
  set_tests_properties(e2e_startup_flow_${region} PROPERTIES TIMEOUT 120 LABELS e2e)
endforeach()
add_test(NAME e2e_startup_options
         COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/bad_options.sh $<TARGET_FILE:skyhop> ${CMAKE_BINARY_DIR}/e2e-data/startup-options)
set_tests_properties(e2e_startup_options PROPERTIES TIMEOUT 60 LABELS e2e)
