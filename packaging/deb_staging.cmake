# CPack pre-build script: what debhelper would do to the staged tree before it is packed.
#
# Every ELF file is stripped as dh_strip strips a program, which also drops the compiler's
# .comment section that a plain strip leaves behind.
file(GLOB_RECURSE staged LIST_DIRECTORIES false ${CPACK_TEMPORARY_DIRECTORY}/*)
foreach(file IN LISTS staged)
  if(IS_SYMLINK ${file})
    continue()
  endif()
  file(READ ${file} magic LIMIT 4 HEX)
  if(magic STREQUAL "7f454c46")
    execute_process(COMMAND ${CPACK_ZORBIN_STRIP} --remove-section=.comment
                            --remove-section=.note ${file} COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()

# The lintian overrides go where dh_lintian puts them; the package alone needs them, so
# `make install` does not install them.
set(overrides ${CPACK_TEMPORARY_DIRECTORY}/usr/share/lintian/overrides)
file(MAKE_DIRECTORY ${overrides})
file(COPY_FILE ${CPACK_ZORBIN_LINTIAN_OVERRIDES} ${overrides}/zorbin)
file(CHMOD ${overrides}/zorbin PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

# install() gives the files their modes, but the directories it creates on the way follow the
# umask; every directory is made 0755, as dh_fixperms does.
file(GLOB_RECURSE staged_dirs LIST_DIRECTORIES true ${CPACK_TEMPORARY_DIRECTORY}/*)
foreach(dir IN LISTS staged_dirs)
  if(IS_DIRECTORY ${dir} AND NOT IS_SYMLINK ${dir})
    file(CHMOD ${dir} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
         GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  endif()
endforeach()
