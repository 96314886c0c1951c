# Writes the linker's list of what a module takes from the program that loads it: every name the
# module leaves undefined, without its version. The program exports those of them it defines.
#   cmake -DNM=nm -DMODULE=module.so -DOUTPUT=exports.list -P module_exports.cmake
execute_process(COMMAND ${NM} -D --undefined-only ${MODULE}
                OUTPUT_VARIABLE listing RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "${NM} cannot read ${MODULE}")
endif()
string(REGEX MATCHALL "[^ \t\n]+\n" names "${listing}")
set(list "{\n")
foreach(name IN LISTS names)
    string(REGEX REPLACE "@.*|\n" "" name "${name}")
    string(APPEND list "  \"${name}\";\n")
endforeach()
string(APPEND list "};\n")
# Rewritten only when it changes, so that the programs are not linked again for nothing.
file(WRITE ${OUTPUT}.new "${list}")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
