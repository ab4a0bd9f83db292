# Runs at install time. Names the installed sample site in the known-sites file, and the installed
# start script in the menu entry. DESTDIR stages the files, not the names they hold.
set(home_folder "${CMAKE_INSTALL_PREFIX}/${CORVANE_DATADIR}/corvane32")

# The known-sites file names the sample site by the folder it was installed to, so that Recent,
# Open site and Edit find it wherever the program went.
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

# The menu entry starts the program by its full path, which works whether or not the prefix's
# bin folder is on the desktop session's PATH. A path with blanks or other characters the
# entry's command line reserves is quoted; inside the quotes \ " ` and $ take a backslash, and
# the entry's string format doubles every backslash and percent sign again.
set(desktop_entry "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${CORVANE_DATADIR}/applications/corvane32.desktop")
if(IS_ABSOLUTE "${CORVANE_BINDIR}")
    set(start_script "${CORVANE_BINDIR}/corvane32")
else()
    set(start_script "${CMAKE_INSTALL_PREFIX}/${CORVANE_BINDIR}/corvane32")
endif()
if(EXISTS "${desktop_entry}")
    if(start_script MATCHES "[\r\n\t]")
        message(WARNING "The program's path holds a line break or a tab: the menu entry starts corvane32 from the PATH")
    else()
        set(command "${start_script}")
        if(NOT command MATCHES "^[A-Za-z0-9/._+,:=@-]+$")
            foreach(reserved "\\" "\"" "`" "$")
                string(REPLACE "${reserved}" "\\${reserved}" command "${command}")
            endforeach()
            set(command "\"${command}\"")
            string(REPLACE "\\" "\\\\" command "${command}")
        endif()
        string(REPLACE "%" "%%" command "${command}")
        file(READ "${desktop_entry}" text)
        string(REPLACE "\nExec=corvane32\n" "\nExec=${command}\n" text "${text}")
        file(WRITE "${desktop_entry}" "${text}")
        message(STATUS "The menu entry ${desktop_entry} starts ${start_script}")
    endif()
endif()
