# Writes a program's desktop entry at install time, when the prefix is known: the menu starts the program
# from its folder under the prefix. Set DESKTOP_PROGRAM, DESKTOP_TEMPLATE and DESKTOP_FOLDER before including.
set(DESKTOP_EXEC "${CMAKE_INSTALL_PREFIX}/${DESKTOP_FOLDER}/${DESKTOP_PROGRAM}")
# Inside the quotes of an Exec key a backslash, double quote, back quote and dollar take a backslash, and the
# key's value escapes every backslash once more.
string(REPLACE "\\" "\\\\\\\\" DESKTOP_EXEC "${DESKTOP_EXEC}")
string(REPLACE "\"" "\\\\\"" DESKTOP_EXEC "${DESKTOP_EXEC}")
string(REPLACE "`" "\\\\`" DESKTOP_EXEC "${DESKTOP_EXEC}")
string(REPLACE "$" "\\\\$" DESKTOP_EXEC "${DESKTOP_EXEC}")
set(DESKTOP_EXEC "\"${DESKTOP_EXEC}\"")
set(entry "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/applications/${DESKTOP_PROGRAM}.desktop")
message(STATUS "Installing: ${entry}")
configure_file("${DESKTOP_TEMPLATE}" "${entry}" @ONLY)
