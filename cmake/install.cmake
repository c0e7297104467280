# The game looks for its assets in ../share/palvoro, so these folders are fixed relative to the prefix.

install(TARGETS palvoro RUNTIME DESTINATION bin)
install(DIRECTORY ${baked}/ DESTINATION share/palvoro PATTERN ".*" EXCLUDE PATTERN desktop EXCLUDE)

# What the desktop reads: the menu entry, the icon theme's icons and what software centres show.
# A software centre fetches the screenshots from their address, and its checker fails the metadata when they
# cannot be found there; so without an address none are named.
set(PALVORO_SCREENSHOTS_URL "" CACHE STRING
    "Where the screenshots of docs/screenshots are served from, for software centres; none are named without it")
# Earlier builds put an example address in their cache, which serves nothing.
if(PALVORO_SCREENSHOTS_URL STREQUAL "https://palvoro.example/screenshots")
  set_property(CACHE PALVORO_SCREENSHOTS_URL PROPERTY VALUE "")
endif()
set(metainfo_source ${PROJECT_SOURCE_DIR}/packaging/palvoro.metainfo.xml.in)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${metainfo_source})
file(READ ${metainfo_source} metainfo)
if(NOT PALVORO_SCREENSHOTS_URL)
  string(REGEX REPLACE "  <screenshots>.*</screenshots>\n" "" metainfo "${metainfo}")
endif()
file(CONFIGURE OUTPUT org.palvoro.Palvoro.metainfo.xml CONTENT "${metainfo}" @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/org.palvoro.Palvoro.metainfo.xml DESTINATION share/metainfo)
install(FILES packaging/palvoro.desktop DESTINATION share/applications)
install(DIRECTORY ${baked}/desktop/icons/ DESTINATION share/icons)
install(FILES ${baked}/art/app_icon.png DESTINATION share/pixmaps RENAME palvoro.png)
install(FILES README.md NOTICE.md DESTINATION share/doc/palvoro)
