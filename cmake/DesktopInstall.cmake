# What `cmake --install` puts beside the program so a desktop finds it: the menu entry, the
# AppStream description software centres show, and the icon at the sizes desktops ask for.
# The icons are drawn at build time by scripts/tools/make_icon.cpp from one list of shapes.
set(SKYHOP_APP_ID org.skyhop.Skyhop)

add_executable(make_icon ${CMAKE_SOURCE_DIR}/scripts/tools/make_icon.cpp)
target_link_libraries(make_icon PRIVATE skyhop_warnings PkgConfig::STB)

set(_icon_dir ${CMAKE_BINARY_DIR}/icons)
set(_icon_sizes 16 24 32 48 64 128 256)
set(_icon_files ${_icon_dir}/skyhop.svg)
foreach(s ${_icon_sizes})
  list(APPEND _icon_files ${_icon_dir}/skyhop-${s}.png)
endforeach()
add_custom_command(OUTPUT ${_icon_files} COMMAND make_icon ${_icon_dir} DEPENDS make_icon
                   COMMENT "Drawing the desktop icon")
add_custom_target(skyhop_icons ALL DEPENDS ${_icon_files})

install(FILES ${CMAKE_SOURCE_DIR}/data/desktop/${SKYHOP_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/data/desktop/${SKYHOP_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${_icon_dir}/skyhop.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${SKYHOP_APP_ID}.svg)
foreach(s ${_icon_sizes})
  install(FILES ${_icon_dir}/skyhop-${s}.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${s}x${s}/apps
          RENAME ${SKYHOP_APP_ID}.png)
endforeach()
