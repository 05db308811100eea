# cmake -P script: copies SOURCE to TARGET only when TARGET is not there, so
# a rebuild never replaces the user's database or connection file.
if(NOT EXISTS "${TARGET}")
    get_filename_component(dir "${TARGET}" DIRECTORY)
    file(MAKE_DIRECTORY "${dir}")
    file(COPY_FILE "${SOURCE}" "${TARGET}.part")
    # The copy keeps no permissions of its own: owner only, like the source.
    file(CHMOD "${TARGET}.part" PERMISSIONS OWNER_READ OWNER_WRITE)
    file(RENAME "${TARGET}.part" "${TARGET}")
endif()
