# Each library exports only its own folder: consumers include "riddle/game.h" or "gui/raetsel.h",
# and no other folder of the source tree is reachable through the library's include path.
function(vexorad_include_root target folder)
    get_filename_component(name ${folder} NAME)
    set(root ${PROJECT_BINARY_DIR}/include-roots/${target})
    file(MAKE_DIRECTORY ${root})
    if(NOT EXISTS ${root}/${name})
        file(CREATE_LINK ${folder} ${root}/${name} SYMBOLIC COPY_ON_ERROR)
    endif()
    target_include_directories(${target} INTERFACE ${root})
endfunction()
