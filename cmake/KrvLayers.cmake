# The program's libraries come in two layers per folder:
#
#   logic   no windows: Qt Core, Gui, Sql, Network, Svg and the C libraries.
#           SQL building, balances, plans, texts, report and sheet content.
#   windows the forms and dialogs of the folder, on top of its logic and of
#           the window libraries below it.
#
# A logic library does not link Qt Widgets, so a widget header is not on its
# include path; a header named through its module folder (<QtWidgets/...>)
# or a link to a window library is refused when the project is configured.

set(KRV_WINDOW_MODULES Qt6::Widgets Qt6::PrintSupport Qt6::Charts Qt6::SvgWidgets)

# The folders draw the layers too: a source includes headers of its own
# folder and of the folders below it, never of one above (a window of a
# higher folder is reached through an opener the start-up registers).
set(KRV_FOLDERS_platform platform)
set(KRV_FOLDERS_core ${KRV_FOLDERS_platform} core)
set(KRV_FOLDERS_entries ${KRV_FOLDERS_core} entries)
set(KRV_FOLDERS_periodquery ${KRV_FOLDERS_entries} periodquery)
set(KRV_FOLDERS_summaries ${KRV_FOLDERS_periodquery} summaries)
set(KRV_FOLDERS_reports ${KRV_FOLDERS_summaries} reports)
set(KRV_FOLDERS_receipts ${KRV_FOLDERS_periodquery} receipts)
set(KRV_FOLDERS_app ${KRV_FOLDERS_reports} receipts app)
set(KRV_FOLDERS_restore restore)

# Refuses a source of the current folder that includes a header of a folder
# above it.
function(krv_check_folder_includes name)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    if(NOT DEFINED KRV_FOLDERS_${folder})
        return()
    endif()
    foreach(source ${ARGN})
        file(STRINGS ${CMAKE_CURRENT_SOURCE_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[a-z]+/")
        foreach(line ${includes})
            string(REGEX MATCH "\"([a-z]+)/" match "${line}")
            set(other ${CMAKE_MATCH_1})
            if(NOT other IN_LIST KRV_FOLDERS_${folder})
                message(FATAL_ERROR "${name}: ${folder}/${source} includes a header of ${other}/, a folder above ${folder}/")
            endif()
        endforeach()
    endforeach()
endfunction()

# krv_logic_library(name SOURCES file... LINKS target...)
function(krv_logic_library name)
    cmake_parse_arguments(L "" "" "SOURCES;LINKS" ${ARGN})
    foreach(link ${L_LINKS})
        if(link IN_LIST KRV_WINDOW_MODULES)
            message(FATAL_ERROR "${name}: a logic library may not link ${link}")
        endif()
        if(TARGET ${link})
            get_target_property(layer ${link} KRV_LAYER)
            if(layer STREQUAL "windows")
                message(FATAL_ERROR "${name}: a logic library may not link the window library ${link}")
            endif()
        endif()
    endforeach()
    foreach(source ${L_SOURCES})
        file(STRINGS ${CMAKE_CURRENT_SOURCE_DIR}/${source} hits
             REGEX "^[ \t]*#[ \t]*include[ \t]*<Qt(Widgets|PrintSupport|Charts|SvgWidgets)/")
        if(hits)
            message(FATAL_ERROR "${name}: ${source} includes a window header: ${hits}")
        endif()
    endforeach()
    krv_check_folder_includes(${name} ${L_SOURCES})
    add_library(${name} STATIC ${L_SOURCES})
    set_target_properties(${name} PROPERTIES KRV_LAYER logic)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${L_LINKS})
endfunction()

# krv_window_library(name SOURCES file... LINKS target...)
function(krv_window_library name)
    cmake_parse_arguments(L "" "" "SOURCES;LINKS" ${ARGN})
    krv_check_folder_includes(${name} ${L_SOURCES})
    add_library(${name} STATIC ${L_SOURCES})
    set_target_properties(${name} PROPERTIES KRV_LAYER windows)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${L_LINKS})
endfunction()
