# In the sanitizer build: the leak suppressions (lsan.supp) name system libraries only, so a
# leak of our own is still found with them in force.
if(SKYHOP_SANITIZE)
  add_executable(sanitizer_leak_probe ${CMAKE_CURRENT_LIST_DIR}/leak_probe.c)
  add_test(NAME sanitizer_suppressions_keep_our_leaks COMMAND sanitizer_leak_probe)
  set_tests_properties(
    sanitizer_suppressions_keep_our_leaks
    PROPERTIES ENVIRONMENT "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/lsan.supp;ASAN_OPTIONS=detect_leaks=1"
               PASS_REGULAR_EXPRESSION "detected memory leaks.*leak_probe.c" LABELS sanitizer)
endif()
