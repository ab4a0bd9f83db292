# Runs at install time. Names the installed sample site in the known-sites file, and writes the
# user's settings file naming the installed home folder, when the user has none yet (in any letter
# case); an existing settings file is never touched.
set(home_folder "${CMAKE_INSTALL_PREFIX}/${CORVANE_DATADIR}/corvane32")

# The known-sites file names the sample site by the folder it was installed to, so that Recent,
# Open site and Edit find it wherever the program went. DESTDIR stages the files, not the names.
set(installed_home "$ENV{DESTDIR}${home_folder}")
if(IS_DIRECTORY "${installed_home}/sample-site" AND EXISTS "${installed_home}/CORVANE.RCT")
    set(site_root "${home_folder}/sample-site")
    if(site_root MATCHES "\"")
        message(WARNING "The sample site's folder holds a double quote: CORVANE.RCT left as it was")
    else()
        file(WRITE "${installed_home}/CORVANE.RCT" "\"Sample\",\"${site_root}\"\r\n")
        message(STATUS "Named the sample site ${site_root} in ${installed_home}/CORVANE.RCT")
    endif()
endif()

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
