# Fails when a catalogue under translations/ is not what lupdate makes of the code as it is now: a text was added,
# changed or removed without "cmake --build <build> --target update_translations". lupdate runs exactly as that
# target runs it (same sources, same options), but on copies of the catalogues, so the checkout stays as it was.
#   cmake -DPROJECT=<the .lupdate project file> -DLINGUIST_DIR=<Qt6LinguistTools' folder> -DLUPDATE=<lupdate>
#         -DOPTIONS=<lupdate options> -DWORK=<an empty folder> -P checktranslations.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
include("${PROJECT}")
set(originals ${lupdate_translations})
set(copies "")
foreach(original ${originals})
    get_filename_component(name "${original}" NAME)
    file(COPY_FILE "${original}" "${WORK}/${name}")
    list(APPEND copies "${WORK}/${name}")
endforeach()
file(WRITE "${WORK}/project.cmake" "include(\"${PROJECT}\")\nset(lupdate_translations \"${copies}\")\n")
execute_process(COMMAND "${CMAKE_COMMAND}" "-DIN_FILE=${WORK}/project.cmake" "-DOUT_FILE=${WORK}/project.json"
    -P "${LINGUIST_DIR}/GenerateLUpdateProject.cmake" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "Could not write lupdate's project file")
endif()
separate_arguments(options UNIX_COMMAND "${OPTIONS}")
execute_process(COMMAND "${LUPDATE}" -project "${WORK}/project.json" ${options} RESULT_VARIABLE status
    OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed:\n${output}")
endif()
set(stale "")
foreach(original copy IN ZIP_LISTS originals copies)
    file(READ "${original}" before)
    file(READ "${copy}" after)
    if(NOT before STREQUAL after)
        list(APPEND stale "${original}")
    endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")
if(stale)
    list(JOIN stale "\n  " named)
    message(FATAL_ERROR "These catalogues are out of date with the code:\n  ${named}\n"
        "Bring them up to date with: cmake --build <build folder> --target update_translations")
endif()
list(LENGTH originals count)
message(STATUS "${count} catalogues follow the code")
