# Installing the game as a Linux desktop game, and its Debian package.
include(GNUInstallDirs)
# Installing (and so cpack) takes the game as built: scripts/package builds it, not everything else first.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(TORTE_APP_ID game.torte.Torte)
# The hicolor theme sizes the committed desktop icons come in (packaging/icons, made by scripts/icons).
set(TORTE_ICON_SIZES 16 22 24 32 48 64 128 256 512)

install(TARGETS torte RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Found by the game beside its program: BINDIR/../DATADIR/torte.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/torte)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${TORTE_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${TORTE_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size IN LISTS TORTE_ICON_SIZES)
    install(FILES ${PROJECT_SOURCE_DIR}/packaging/icons/${size}x${size}/${TORTE_APP_ID}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/packaging/torte.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME torte)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_CONTACT "The Torte bakers <bakers@torte.game>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://torte.game)
# The libraries the program links (SDL2, GLES, the C++ runtime) come from dpkg-shlibdeps; SDL opens EGL
# itself when it draws, and the UI typeface is a package of its own.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libegl1, fonts-quicksand")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "A 3D cake stacking puzzle
 Plates of cake layers stand on a round table. Lift a layer with the layers above it and put it on
 another plate; three equal layers merge into a candy layer, and a plate that holds exactly an order's
 layers finishes that cake. Finish enough cakes before the moves run out to win.")
include(CPack)
