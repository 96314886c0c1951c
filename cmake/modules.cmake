# The game's modules, the Qt plugins it loads on first use: the folder they are installed in and
# found from, and vexorad_module, which makes one. Included by gui/CMakeLists.txt, whose rooms
# make them: VEXORAD_MODULE_DIR is set there and in the project's scope above it.
include(GNUInstallDirs)
# Where the game finds its modules: beside itself in the build tree, in its library folder
# installed (a folder below the library folder's own, where ldconfig has no business).
set(VEXORAD_MODULE_DIR ${CMAKE_INSTALL_LIBDIR}/vexorad/modules)
set(VEXORAD_MODULE_DIR ${VEXORAD_MODULE_DIR} PARENT_SCOPE)
set(program_dir games)
if(DEFINED VEXORAD_PROGRAM_DIR)
    set(program_dir ${VEXORAD_PROGRAM_DIR})
endif()
file(RELATIVE_PATH module_from_program /prefix/${program_dir} /prefix/${VEXORAD_MODULE_DIR})

# vexorad_module(NAME SOURCES...) makes the Qt plugin NAME, loaded by the game on first use from
# the folder above; it links what it needs itself and takes nothing from the program. It shows
# only its plugin entry points (module_exports.map): none of the names it carries can stand in for
# the program's, nor the program's for its own, and the linker's own (_edata, _end) stay inside.
function(vexorad_module name)
    add_library(${name} MODULE ${ARGN})
    set(exports ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/module_exports.map)
    set_target_properties(${name} PROPERTIES PREFIX "" AUTOMOC ON AUTOUIC ON
                          LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}
                          CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON
                          LINK_DEPENDS ${exports})
    target_link_options(${name} PRIVATE "LINKER:--version-script=${exports}")
    # Every name it needs must be in what it links, or it would build and then fail to load.
    # (The sanitizers' runtime is the program's, so their builds leave that to the loader.)
    if(NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize")
        target_link_options(${name} PRIVATE "LINKER:-z,defs")
    endif()
endfunction()
