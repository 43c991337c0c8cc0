# Writes a program's files for the desktop at install time, when the prefix is known: its desktop entry, its
# AppStream metainfo and the file managers' actions. All of them start the program from its folder under the
# prefix, and the entry, the metainfo and the actions offer it for the same kinds of file. Set DESKTOP_PROGRAM,
# DESKTOP_SOURCE (the program's folder of templates), DESKTOP_TEMPLATES (the actions' templates), DESKTOP_FOLDER,
# DESKTOP_COMPONENT, DESKTOP_MIME_TYPES, DESKTOP_CATEGORIES, DESKTOP_ACTION_NAME, DESKTOP_ACTION_FOLDERS,
# DESKTOP_VERSION, DESKTOP_DATE, DESKTOP_LANGUAGES (the languages the programs speak) and DESKTOP_TABLES (their
# tables of installed texts) before including.
include("${CMAKE_CURRENT_LIST_DIR}/installedtexts.cmake")
set(program_path "${CMAKE_INSTALL_PREFIX}/${DESKTOP_FOLDER}/${DESKTOP_PROGRAM}")
# Inside the quotes of an Exec key a backslash, double quote, back quote and dollar take a backslash, and the
# key's value escapes every backslash once more.
set(DESKTOP_EXEC "${program_path}")
string(REPLACE "\\" "\\\\\\\\" DESKTOP_EXEC "${DESKTOP_EXEC}")
string(REPLACE "\"" "\\\\\"" DESKTOP_EXEC "${DESKTOP_EXEC}")
string(REPLACE "`" "\\\\`" DESKTOP_EXEC "${DESKTOP_EXEC}")
string(REPLACE "$" "\\\\$" DESKTOP_EXEC "${DESKTOP_EXEC}")
set(DESKTOP_EXEC "\"${DESKTOP_EXEC}\"")
# Nemo and the file-manager actions split their Exec as a shell would, without running one: inside double quotes
# the same four characters take a single backslash.
set(ACTION_EXEC "${program_path}")
string(REPLACE "\\" "\\\\" ACTION_EXEC "${ACTION_EXEC}")
string(REPLACE "\"" "\\\"" ACTION_EXEC "${ACTION_EXEC}")
string(REPLACE "`" "\\`" ACTION_EXEC "${ACTION_EXEC}")
string(REPLACE "$" "\\$" ACTION_EXEC "${ACTION_EXEC}")
set(ACTION_EXEC "\"${ACTION_EXEC}\"")

list(JOIN DESKTOP_MIME_TYPES ";" DESKTOP_MIME_LIST)
set(DESKTOP_MIME_LIST "${DESKTOP_MIME_LIST};")
set(action_types ${DESKTOP_MIME_TYPES})
if(DESKTOP_ACTION_FOLDERS)
    list(APPEND action_types inode/directory)
endif()
list(JOIN action_types ";" ACTION_MIME_LIST)
set(ACTION_MIME_LIST "${ACTION_MIME_LIST};")
list(JOIN DESKTOP_CATEGORIES ";" DESKTOP_CATEGORY_LIST)
set(DESKTOP_CATEGORY_LIST "${DESKTOP_CATEGORY_LIST};")
set(METAINFO_CATEGORIES "")
foreach(category IN LISTS DESKTOP_CATEGORIES)
    string(APPEND METAINFO_CATEGORIES "\n    <category>${category}</category>")
endforeach()
set(METAINFO_MEDIA_TYPES "")
foreach(type IN LISTS DESKTOP_MIME_TYPES)
    string(APPEND METAINFO_MEDIA_TYPES "\n    <mediatype>${type}</mediatype>")
endforeach()

set(share "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share")
set(written
    "${DESKTOP_SOURCE}/${DESKTOP_PROGRAM}.desktop.in" "${share}/applications/${DESKTOP_PROGRAM}.desktop"
    "${DESKTOP_SOURCE}/${DESKTOP_PROGRAM}.metainfo.xml.in" "${share}/metainfo/${DESKTOP_COMPONENT}.metainfo.xml"
    "${DESKTOP_TEMPLATES}/dolphin.desktop.in" "${share}/kio/servicemenus/${DESKTOP_PROGRAM}-convert.desktop"
    "${DESKTOP_TEMPLATES}/nemo.nemo_action.in" "${share}/nemo/actions/${DESKTOP_PROGRAM}-convert.nemo_action"
    "${DESKTOP_TEMPLATES}/thunar.desktop.in" "${share}/Thunar/sendto/${DESKTOP_PROGRAM}-convert.desktop"
    "${DESKTOP_TEMPLATES}/fileaction.desktop.in" "${share}/file-manager/actions/${DESKTOP_PROGRAM}-convert.desktop")
while(written)
    list(POP_FRONT written template file)
    message(STATUS "Installing: ${file}")
    configure_file("${template}" "${file}" @ONLY)
    # The key files show their names and comments in the user's language; the metainfo stays English.
    if(NOT file MATCHES "\\.xml$")
        tolvane_translate_key_file("${file}" "${DESKTOP_TABLES}" "${DESKTOP_LANGUAGES}")
    endif()
endwhile()
