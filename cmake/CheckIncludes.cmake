# Fails when an #include goes the wrong way between the layers:
#   platform <- documents <- editor, wizards, sites <- mainwindow <- app
# and when a window includes another window of its own layer (a window reaches pages only through
# the documents service, and never another dialog or the main window).
# Run as: cmake -DROOT=<source folder> -P CheckIncludes.cmake
if(NOT ROOT)
    message(FATAL_ERROR "ROOT is not set")
endif()

set(allowed_platform platform)
set(allowed_documents platform documents)
set(allowed_editor platform documents editor)
set(allowed_wizards platform documents wizards)
set(allowed_sites platform documents sites)
set(allowed_mainwindow platform documents editor wizards sites mainwindow)
set(allowed_app platform documents editor wizards sites mainwindow app)
set(layers platform documents editor wizards sites mainwindow app)

# The headers that declare a window (a class over the form base or the main window).
set(window_headers "")
foreach(layer ${layers})
    file(GLOB headers ${ROOT}/${layer}/*.h)
    foreach(header ${headers})
        file(READ ${header} text)
        if(text MATCHES "public platform::Form|public QMainWindow|public QMdiSubWindow")
            file(RELATIVE_PATH name ${ROOT} ${header})
            list(APPEND window_headers ${name})
        endif()
    endforeach()
endforeach()

set(failures 0)
foreach(layer ${layers})
    file(GLOB sources ${ROOT}/${layer}/*.h ${ROOT}/${layer}/*.cpp)
    foreach(source ${sources})
        file(RELATIVE_PATH name ${ROOT} ${source})
        get_filename_component(unit ${source} NAME_WE)
        file(STRINGS ${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
        foreach(line ${lines})
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" included "${line}")
            string(REGEX MATCH "^[^/]+" folder "${included}")
            list(FIND allowed_${layer} "${folder}" at)
            if(at EQUAL -1)
                message(SEND_ERROR "${name}: includes \"${included}\", which the ${layer} layer may not use")
                math(EXPR failures "${failures} + 1")
                continue()
            endif()
            # Within one layer of windows, a unit includes no other unit's window.
            get_filename_component(includedUnit ${included} NAME_WE)
            list(FIND window_headers "${included}" isWindow)
            if(folder STREQUAL layer AND NOT isWindow EQUAL -1 AND NOT includedUnit STREQUAL unit
               AND NOT layer STREQUAL "mainwindow" AND NOT layer STREQUAL "documents")
                message(SEND_ERROR "${name}: includes the window \"${included}\"")
                math(EXPR failures "${failures} + 1")
            endif()
        endforeach()
    endforeach()
endforeach()

if(failures GREATER 0)
    message(FATAL_ERROR "${failures} include(s) go the wrong way")
endif()
message(STATUS "includes follow the layers")
