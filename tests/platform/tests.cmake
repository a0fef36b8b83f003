# The platform tests drive SDL directly (a virtual joystick, synthetic events).
if(TARGET test_platform)
  target_link_libraries(test_platform PRIVATE SDL2::SDL2)
endif()
