# The installed tree: PREFIX/bin holds the programs and PREFIX/share/vekt the data they find from there
# (platform/storage/Folders), so the tree works wherever it is put.
include(GNUInstallDirs)

set(VEKT_APP_ID org.vekt.Vekt)
set(VEKT_SHARE ${CMAKE_INSTALL_DATADIR}/vekt)
set(VEKT_SCREENSHOT level.png)
# The project is Vekt; its folders under share are named as the program is.
set(VEKT_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/vekt)

# The icon theme and the screenshot the software centres show are drawn by the game's own tools at build time.
set(VEKT_ICON_THEME ${CMAKE_BINARY_DIR}/icons/hicolor)
add_custom_command(OUTPUT ${VEKT_ICON_THEME}/512x512/apps/vekt.png
  COMMAND vekt-spritegen --icons ${VEKT_ICON_THEME}
  DEPENDS vekt-spritegen
  COMMENT "Drawing the desktop icon")

set(VEKT_SCREENSHOTS ${CMAKE_BINARY_DIR}/screenshots)
add_custom_command(OUTPUT ${VEKT_SCREENSHOTS}/${VEKT_SCREENSHOT}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${VEKT_SCREENSHOTS}/play
  COMMAND ${CMAKE_COMMAND} -E env ${VEKT_TEST_ENVIRONMENT} $<TARGET_FILE:vekt-autoplay> --games 1 --max-levels 1
          --seed 7 --size 540x960 --screenshots ${VEKT_SCREENSHOTS}/play --store ${VEKT_SCREENSHOTS}/play/prefs.sqlite3
  COMMAND ${CMAKE_COMMAND} -E copy ${VEKT_SCREENSHOTS}/play/game01-end.png
          ${VEKT_SCREENSHOTS}/${VEKT_SCREENSHOT}
  DEPENDS vekt-autoplay vekt_data
  COMMENT "Taking the screenshot for the AppStream metadata")
if(VEKT_BUILD_TESTS)
  add_custom_target(vekt_desktop_files ALL
    DEPENDS ${VEKT_ICON_THEME}/512x512/apps/vekt.png ${VEKT_SCREENSHOTS}/${VEKT_SCREENSHOT})
else()
  # A build for playing neither draws the icons nor takes the screenshot; an install from it makes them first.
  add_custom_target(vekt_desktop_files
    DEPENDS ${VEKT_ICON_THEME}/512x512/apps/vekt.png ${VEKT_SCREENSHOTS}/${VEKT_SCREENSHOT})
  install(CODE "execute_process(COMMAND \"${CMAKE_COMMAND}\" --build \"${CMAKE_BINARY_DIR}\" --target vekt_desktop_files
                                COMMAND_ERROR_IS_FATAL ANY)")
endif()

install(TARGETS vekt vekt-autoplay RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY data assets DESTINATION ${VEKT_SHARE})
install(FILES ${VEKT_SCREENSHOTS}/${VEKT_SCREENSHOT} DESTINATION ${VEKT_SHARE}/screenshots)
install(FILES packaging/${VEKT_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(DIRECTORY ${VEKT_ICON_THEME} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES LICENSE THIRD-PARTY-NOTICES.md assets/fonts/DejaVuSans.LICENSE.txt
              assets/fonts/DroidSansFallbackFull.LICENSE.txt assets/fonts/Apache-2.0.txt
        DESTINATION ${VEKT_DOCDIR})

# The metadata names its screenshot by the installed file's URL, so it is written once the prefix is known.
install(CODE "
  set(PROJECT_VERSION ${PROJECT_VERSION})
  set(VEKT_RELEASE_DATE ${VEKT_RELEASE_DATE})
  set(VEKT_SCREENSHOT_URL \"file://\${CMAKE_INSTALL_PREFIX}/${VEKT_SHARE}/screenshots/${VEKT_SCREENSHOT}\")
  configure_file(${CMAKE_SOURCE_DIR}/packaging/${VEKT_APP_ID}.metainfo.xml.in
                 \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/metainfo/${VEKT_APP_ID}.metainfo.xml\"
                 @ONLY)
  message(STATUS \"Installing: \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/metainfo/${VEKT_APP_ID}.metainfo.xml\")
")
