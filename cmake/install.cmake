# Install rules and the Debian package. The programs go to games/, as Debian Policy has games;
# the verdict pictures to share/vexorad, where the game finds them from its own folder (../share/
# vexorad), so an install tree works wherever it is put. On Windows the pictures sit beside the
# executable.
include(GNUInstallDirs)

set(VEXORAD_HOMEPAGE "https://vexorad.org" CACHE STRING "The project's home page, for AppStream")
install(TARGETS vexorad vexorad-riddles vexorad-worksheet vexorad-class RUNTIME DESTINATION
        $<IF:$<BOOL:${WIN32}>,${CMAKE_INSTALL_BINDIR},${VEXORAD_PROGRAM_DIR}>)
# The printing plugin, loaded when a sheet is first printed: with the other modules, and beside
# the programs on Windows. The modules are Qt plugins that link what they need themselves; the
# programs export nothing to them.
install(TARGETS vexorad-print LIBRARY DESTINATION
        $<IF:$<BOOL:${WIN32}>,${CMAKE_INSTALL_BINDIR},${VEXORAD_MODULE_DIR}>)
# The speech plugin, loaded when reading aloud is first used, likewise.
install(TARGETS vexorad-speech LIBRARY DESTINATION
        $<IF:$<BOOL:${WIN32}>,${CMAKE_INSTALL_BINDIR},${VEXORAD_MODULE_DIR}>)

if(WIN32)
    install(FILES ${VEXORAD_PICTURES} DESTINATION ${CMAKE_INSTALL_BINDIR})
    return()
endif()

# The pupils' plugin, private to the game, which finds it from its own folder; and the report's
# PDF, which vexorad-class finds the same way.
install(TARGETS vexorad-pupils vexorad-report-pdf LIBRARY DESTINATION ${VEXORAD_MODULE_DIR})

# The compiler's version notes are of no use in an installed program, nor in a module (all
# installed by now).
if(CMAKE_OBJCOPY)
    install(CODE "
        foreach(program vexorad vexorad-riddles vexorad-worksheet vexorad-class)
            execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${VEXORAD_PROGRAM_DIR}/\${program}\")
        endforeach()
        foreach(module vexorad-pupils vexorad-report-pdf vexorad-print vexorad-speech)
            execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${VEXORAD_MODULE_DIR}/\${module}.so\")
        endforeach()")
endif()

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

# Manual pages and the Debian changelog, compressed as Debian wants them (-n: no name or time).
find_program(GZIP gzip REQUIRED)
set(compressed)
foreach(source man/vexorad.6 man/vexorad-riddles.6 man/vexorad-worksheet.6 man/vexorad-class.6
               debian/changelog)
    get_filename_component(name ${source} NAME)
    set(output ${PROJECT_BINARY_DIR}/compressed/${name}.gz)
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/compressed
        COMMAND ${GZIP} -9nc ${PROJECT_SOURCE_DIR}/resources/${source} > ${output}
        DEPENDS ${PROJECT_SOURCE_DIR}/resources/${source} VERBATIM)
    list(APPEND compressed ${output})
endforeach()
add_custom_target(vexorad-compressed-docs ALL DEPENDS ${compressed})
install(FILES ${PROJECT_BINARY_DIR}/compressed/vexorad.6.gz
              ${PROJECT_BINARY_DIR}/compressed/vexorad-riddles.6.gz
              ${PROJECT_BINARY_DIR}/compressed/vexorad-worksheet.6.gz
              ${PROJECT_BINARY_DIR}/compressed/vexorad-class.6.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${PROJECT_BINARY_DIR}/compressed/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vexorad RENAME changelog.Debian.gz)
install(FILES resources/debian/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vexorad)
install(FILES resources/debian/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME vexorad)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vexorad)
set(CPACK_PACKAGE_VENDOR "The Vexorad developers")
set(CPACK_PACKAGE_CONTACT "The Vexorad developers <developers@vexorad.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "number riddle with hidden digits, in Luxembourgish")
# One text, in lines under 80 characters (CPack indents each). No semicolons: CMake would take
# them for list separators.
set(CPACK_PACKAGE_DESCRIPTION "Each riddle hides three different digits behind three coloured \
shapes.\nThree rows show their sums and a fourth asks for its own. For children and\ntheir \
teachers.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# A Debian revision, so the package is not a native one and its changelog is changelog.Debian.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Libraries come from dpkg-shlibdeps. Qt's plugins are loaded at run time, so no binary names
# them: the class book's SQLite driver of Qt SQL, and Qt TextToSpeech's speech-dispatcher engine,
# by which reading aloud ("Virliesen") speaks. The xcb platform plugin comes with libqt6gui6,
# which the programs link (qt6-qpa-plugins holds only VNC and TUIO, and would bring Qt Network).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite, qt6-speech-speechd-plugin")
# Qt's own catalogues translate the buttons of its dialogs; the espeak-ng voices speak the words
# (speech-dispatcher works with any of its voices); the score column is set in Inconsolata.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "fonts-inconsolata, qt6-translations-l10n, speech-dispatcher-espeak-ng")
set(CPACK_STRIP_FILES ON)
include(CPack)
