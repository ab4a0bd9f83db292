# corvane_library(<target> SOURCES <files...> [DEPENDS <targets...>])
#
# One static library per folder. Its headers are reached as "<folder>/<file>.h" through an include
# root that holds only this folder, so a layer sees the headers of the libraries it links and no
# others: a wizard that includes the main window does not compile.
function(corvane_library target)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
    get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
    set(root ${PROJECT_BINARY_DIR}/include/${folder})
    file(MAKE_DIRECTORY ${root})
    if(NOT EXISTS ${root}/${folder})
        file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
    endif()
    add_library(${target} STATIC ${ARG_SOURCES})
    target_include_directories(${target} PUBLIC ${root})
    target_link_libraries(${target} PUBLIC ${ARG_DEPENDS})
endfunction()
