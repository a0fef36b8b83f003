# The house-ad network's command line, on the whole program.
add_test(NAME e2e_ads_option
         COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/check_ads_option.sh $<TARGET_FILE:skyhop>
                 ${CMAKE_BINARY_DIR}/e2e-data/ads-option)
set_tests_properties(e2e_ads_option PROPERTIES TIMEOUT 120 LABELS e2e)
