# A Debian package of the installed tree: `cpack -G DEB` in the build folder.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vekt)
set(CPACK_PACKAGE_VENDOR "The Vekt developers")
set(CPACK_PACKAGE_CONTACT "The Vekt developers <vekt@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "single-player 3D physics game of dropping and shaking balls")
set(CPACK_PACKAGE_DESCRIPTION "A bar bounces on screen; pressing drop releases a ball whose size is the bar's
value at that moment into a container. Shakes free the balls stuck inside, and the balls collected in a level
are the next level's stock.")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries linked give their packages through dpkg-shlibdeps; those loaded at run time are named here: the
# GL drivers (by libepoxy), SDL_mixer (with the sound device) and libcurl (by the first web request).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libgl1, libegl1, libgl1-mesa-dri, libsdl2-mixer-2.0-0 (>= 2.6), libcurl4 (>= 7.85)")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "desktop-file-utils")
include(CPack)
