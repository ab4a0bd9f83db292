# Runs at install time into one's own prefix. Writes the user's settings file naming the installed
# home folder, when the user has none yet (in any letter case); an existing settings file is never
# touched.
set(home_folder "${CMAKE_INSTALL_PREFIX}/${CORVANE_DATADIR}/corvane32")

set(user_home "$ENV{HOME}")
if(NOT user_home)
    message(STATUS "No HOME: settings file not written")
    return()
endif()

file(GLOB existing "${user_home}/*")
foreach(f ${existing})
    get_filename_component(name "${f}" NAME)
    string(TOLOWER "${name}" lower)
    if(lower STREQUAL "corvane.ini")
        message(STATUS "Keeping the settings file ${f}")
        set(found TRUE)
    endif()
endforeach()
if(NOT found)
    set(crlf "\r\n")
    string(CONCAT settings
        "${home_folder}${crlf}"
        "This line left in for compatability with Corvane16${crlf}"
        "${crlf}"
        "MS Sans Serif${crlf}"
        " 10 ${crlf}"
        " 0 ${crlf}"
        " 0 ${crlf}"
        " 0 ${crlf}")
    file(WRITE "${user_home}/corvane.ini" "${settings}")
    message(STATUS "Wrote the settings file ${user_home}/corvane.ini")
endif()
