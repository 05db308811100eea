# Makes a Firebird database file from an SQL script with the engine's isql
# in embedded mode. The script names its file as @DATABASE@.
set(KRV_FIREBIRD_LOCK "/tmp/krv-firebird-build" CACHE PATH "Lock folder for the embedded engine during the build")

function(krv_make_database target script output)
    add_custom_command(
        OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND}
            -DISQL=${ISQL_FB} -DSCRIPT=${script} -DOUTPUT=${output}
            -DLOCKDIR=${KRV_FIREBIRD_LOCK}
            -P ${PROJECT_SOURCE_DIR}/cmake/RunIsql.cmake
        DEPENDS ${script} ${PROJECT_SOURCE_DIR}/cmake/RunIsql.cmake
        COMMENT "Making database ${output}"
        VERBATIM)
    add_custom_target(${target} ALL DEPENDS ${output})
endfunction()
