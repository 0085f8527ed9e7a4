# Builds for 64-bit Windows with Debian's MinGW-w64 cross compiler, both Qt and the program.
# The POSIX-thread flavour: Qt 6 builds on std::mutex, std::condition_variable and
# std::call_once, which the Win32-thread flavour of GCC 12 does not have.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TRASIMO_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TRASIMO_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TRASIMO_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${TRASIMO_MINGW}-windres)
set(CMAKE_AR ${TRASIMO_MINGW}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${TRASIMO_MINGW}-gcc-ranlib-posix CACHE FILEPATH "")

# Headers and libraries come from the MinGW tree and from Qt's Windows build (added by the
# caller through CMAKE_PREFIX_PATH); build tools keep coming from the host.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${TRASIMO_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
