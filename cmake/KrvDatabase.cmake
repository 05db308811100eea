# Makes a Firebird database file from an SQL script with the engine's isql
# in embedded mode. The script names its file as @DATABASE@.
set(KRV_FIREBIRD_LOCK "/tmp/krv-firebird-build" CACHE PATH "Lock folder for the embedded engine during the build")
# The page cache every made database asks the engine for, in pages of 8 KiB.
# The engine takes the pages as it reads them, so a small database never
# holds more than its own size; a large one keeps its working set (a year
# of every account, its running balances written back) in memory instead
# of reading the same pages again for each write.
set(KRV_PAGE_BUFFERS 20000 CACHE STRING "Page buffers stored in the header of the databases the build makes")

# krv_make_database(target script output [more scripts...]): the scripts
# run one after the other in one isql session.
function(krv_make_database target script output)
    set(scripts ${script} ${ARGN})
    string(REPLACE ";" "|" script_list "${scripts}")
    add_custom_command(
        OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND}
            -DISQL=${ISQL_FB} -DGFIX=${GFIX_FB} -DBUFFERS=${KRV_PAGE_BUFFERS}
            "-DSCRIPT=${script_list}" -DOUTPUT=${output}
            -DLOCKDIR=${KRV_FIREBIRD_LOCK}
            -P ${PROJECT_SOURCE_DIR}/cmake/RunIsql.cmake
        DEPENDS ${scripts} ${PROJECT_SOURCE_DIR}/cmake/RunIsql.cmake
        COMMENT "Making database ${output}"
        VERBATIM)
    add_custom_target(${target} ALL DEPENDS ${output})
endfunction()
