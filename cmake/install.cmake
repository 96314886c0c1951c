# Install rules and the Debian package. The game reads its verdict pictures by relative name from
# its working directory, so on Linux they go to share/vexorad and the desktop entry starts the game
# there; on Windows they sit beside the executable.
include(GNUInstallDirs)

set(VEXORAD_HOMEPAGE "https://vexorad.org" CACHE STRING "The project's home page, for AppStream")

install(TARGETS vexorad vexorad-riddles RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

if(WIN32)
    install(FILES ${VEXORAD_PICTURES} DESTINATION ${CMAKE_INSTALL_BINDIR})
    return()
endif()

set(VEXORAD_DATA_DIR ${CMAKE_INSTALL_FULL_DATADIR}/vexorad)
install(FILES ${VEXORAD_PICTURES} DESTINATION ${CMAKE_INSTALL_DATADIR}/vexorad)

foreach(size IN LISTS VEXORAD_ICON_SIZES)
    install(FILES resources/icons/vexorad-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${VEXORAD_APP_ID}.png)
endforeach()

configure_file(resources/${VEXORAD_APP_ID}.desktop.in ${VEXORAD_APP_ID}.desktop @ONLY)
configure_file(resources/${VEXORAD_APP_ID}.metainfo.xml.in ${VEXORAD_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/${VEXORAD_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_BINARY_DIR}/${VEXORAD_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vexorad)
set(CPACK_PACKAGE_VENDOR "The Vexorad developers")
set(CPACK_PACKAGE_CONTACT "The Vexorad developers <developers@vexorad.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "number riddle with hidden digits, in Luxembourgish")
set(CPACK_PACKAGE_DESCRIPTION
    "Each riddle hides three different digits behind three coloured shapes; three rows show "
    "their sums and a fourth asks for its own. For children and their teachers.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The package installs where the build was configured to, so the desktop entry's Path holds.
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Libraries come from dpkg-shlibdeps; the platform plugin is loaded at run time, so no
# binary names it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-inconsolata")
set(CPACK_STRIP_FILES ON)
include(CPack)
