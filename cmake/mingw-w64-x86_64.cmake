# Cross build for 64-bit Windows with Debian's MinGW-w64, the -posix compilers (std::thread and
# std::mutex through winpthreads). Everything is linked in statically, so that the program runs
# from its folder with no DLL of the compiler beside it. Programs built here run under Wine, in a
# throwaway prefix in the build tree: the tests through ctest, and any try_run.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ZORBIN_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ZORBIN_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZORBIN_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${ZORBIN_MINGW_TRIPLE}-windres)

# Headers, libraries and packages come from the target's tree alone, never from the host's.
set(CMAKE_FIND_ROOT_PATH /usr/${ZORBIN_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

get_filename_component(ZORBIN_WINE_RUN ${CMAKE_CURRENT_LIST_DIR}/../tools/wine/wine_run.sh ABSOLUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${ZORBIN_WINE_RUN} --prefix ${CMAKE_BINARY_DIR}/wine-prefix)
