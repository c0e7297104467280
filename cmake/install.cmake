# The game looks for its assets in ../share/palvoro, so these folders are fixed relative to the prefix.

install(TARGETS palvoro RUNTIME DESTINATION bin)
install(DIRECTORY ${baked}/ DESTINATION share/palvoro PATTERN ".*" EXCLUDE PATTERN desktop EXCLUDE)

# What the desktop reads: the menu entry, the icon theme's icons and what software centres show.
set(PALVORO_SCREENSHOTS_URL "https://palvoro.example/screenshots" CACHE STRING
    "Where the screenshots of docs/screenshots are served from, for software centres")
configure_file(packaging/palvoro.metainfo.xml.in org.palvoro.Palvoro.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/org.palvoro.Palvoro.metainfo.xml DESTINATION share/metainfo)
install(FILES packaging/palvoro.desktop DESTINATION share/applications)
install(DIRECTORY ${baked}/desktop/icons/ DESTINATION share/icons)
install(FILES ${baked}/art/app_icon.png DESTINATION share/pixmaps RENAME palvoro.png)
install(FILES README.md NOTICE.md DESTINATION share/doc/palvoro)
