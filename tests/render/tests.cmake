# Some render tests press keys the way the window system does (SDL's own events).
if(TARGET test_render)
  target_link_libraries(test_render PRIVATE SDL2::SDL2)
endif()
