# CPack post-build script. CPack 3.25 writes Installed-Size as the byte sum of the staged tree
# with each directory at its st_size (4096 on ext4, other values on other file systems), and
# has no setting for the field. Each package is rebuilt here with dpkg-deb from its own
# contents, the field counted as dpkg-gencontrol counts it: every regular file and symlink in
# whole KiB rounded up, 1 KiB for every other object, the package's root included. dpkg-deb
# takes SOURCE_DATE_EPOCH for the ar members and fixes their modes, so the umask does not show.
foreach(deb IN LISTS CPACK_PACKAGE_FILES)
  set(tree ${deb}.tree)
  file(REMOVE_RECURSE ${tree})
  execute_process(COMMAND dpkg-deb --raw-extract ${deb} ${tree} COMMAND_ERROR_IS_FATAL ANY)
  file(CHMOD ${tree} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
       GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

  set(kib 1)
  file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE ${tree} ${tree}/*)
  foreach(entry IN LISTS entries)
    set(path ${tree}/${entry})
    if(entry MATCHES "^DEBIAN(/|$)")
      continue()
    elseif(IS_SYMLINK ${path})
      file(READ_SYMLINK ${path} target)
      string(LENGTH "${target}" bytes)
      math(EXPR kib "${kib} + (${bytes} + 1023) / 1024")
    elseif(IS_DIRECTORY ${path})
      math(EXPR kib "${kib} + 1")
    else()
      file(SIZE ${path} bytes)
      math(EXPR kib "${kib} + (${bytes} + 1023) / 1024")
    endif()
  endforeach()

  file(READ ${tree}/DEBIAN/control control)
  string(REGEX REPLACE "\nInstalled-Size: [0-9]+\n" "\nInstalled-Size: ${kib}\n" counted
                       "${control}")
  if(counted STREQUAL control AND NOT control MATCHES "\nInstalled-Size: ${kib}\n")
    message(FATAL_ERROR "No Installed-Size field in the control file of ${deb}")
  endif()
  file(WRITE ${tree}/DEBIAN/control "${counted}")
  file(CHMOD ${tree}/DEBIAN/control ${tree}/DEBIAN/md5sums PERMISSIONS OWNER_READ OWNER_WRITE
       GROUP_READ WORLD_READ)
  execute_process(COMMAND dpkg-deb --root-owner-group -Zgzip --build ${tree} ${deb}
                  COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE ${tree})
endforeach()
