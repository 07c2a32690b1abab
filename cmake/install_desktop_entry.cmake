# Runs as the game is installed, and gives the desktop entry the path of the installed executable, which works
# whether or not its folder is on the PATH. It needs DESKTOP_ID and DESKTOP_ENTRY, the entry's template.

set(executable "${CMAKE_INSTALL_PREFIX}/bin/zummerby")
set(command "${executable}")
# The desktop would split or expand these characters, unless they are quoted.
if(command MATCHES "[] \t\n\"'\\\\><~|&;$*?#()`[]")
    string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" command "${command}")
    set(command "\"${command}\"")
endif()
# And the entry's own values escape a backslash.
string(REPLACE "\\" "\\\\" command "${command}")

set(entry "${CMAKE_INSTALL_PREFIX}/share/applications/${DESKTOP_ID}.desktop")
message(STATUS "Installing: $ENV{DESTDIR}${entry}")
configure_file("${DESKTOP_ENTRY}" "$ENV{DESTDIR}${entry}" @ONLY)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${entry}")
