# The game looks for its assets in ../share/palvoro, so these folders are fixed relative to the prefix.

install(TARGETS palvoro RUNTIME DESTINATION bin)
install(DIRECTORY ${baked}/ DESTINATION share/palvoro PATTERN ".*" EXCLUDE)
install(FILES packaging/palvoro.desktop DESTINATION share/applications)
install(FILES ${baked}/art/app_icon.png DESTINATION share/pixmaps RENAME palvoro.png)
install(FILES README.md NOTICE.md DESTINATION share/doc/palvoro)
