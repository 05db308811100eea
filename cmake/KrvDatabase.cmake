# Makes a Firebird database file from an SQL script with the engine's isql
# in embedded mode. The script names its file as @DATABASE@.
set(KRV_FIREBIRD_LOCK "/tmp/krv-firebird-build" CACHE PATH "Lock folder for the embedded engine during the build")
# The page cache every database the program opens asks the engine for, in
# pages of 8 KiB: the shipped database carries it in its header from the
# build, and the program's connect writes it into the header of any other
# (core/dmprincipal.cpp). The engine takes the pages as it reads them, so
# a small database never holds more than its own size; a book of a million
# entries (about 19,000 pages) stays whole in memory, and a year's running
# balances are written back without writing the same pages again and again
# as a smaller cache gives them up.
set(KRV_PAGE_BUFFERS 20000 CACHE STRING "Page cache every database the program opens asks for")

# krv_make_database(target script output [more scripts...] [NO_PAGE_CACHE]):
# the scripts run one after the other in one isql session. NO_PAGE_CACHE
# leaves the header's page cache at 0 (the engine's default), as in the
# databases made before the program stored one.
function(krv_make_database target script output)
    cmake_parse_arguments(M "NO_PAGE_CACHE" "" "" ${ARGN})
    set(scripts ${script} ${M_UNPARSED_ARGUMENTS})
    string(REPLACE ";" "|" script_list "${scripts}")
    set(buffers ${KRV_PAGE_BUFFERS})
    if(M_NO_PAGE_CACHE)
        set(buffers "")
    endif()
    add_custom_command(
        OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND}
            -DISQL=${ISQL_FB} -DGFIX=${GFIX_FB} "-DBUFFERS=${buffers}"
            "-DSCRIPT=${script_list}" -DOUTPUT=${output}
            -DLOCKDIR=${KRV_FIREBIRD_LOCK}
            -P ${PROJECT_SOURCE_DIR}/cmake/RunIsql.cmake
        DEPENDS ${scripts} ${PROJECT_SOURCE_DIR}/cmake/RunIsql.cmake
        COMMENT "Making database ${output}"
        VERBATIM)
    add_custom_target(${target} ALL DEPENDS ${output})
endfunction()
