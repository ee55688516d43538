# Clang and lld on MinGW-w64's headers and libraries. `./dev windows` builds the dependencies, and names
# their folders in VESK_WINDOWS_ROOTS.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_CROSSCOMPILING_EMULATOR wine)

set(triple x86_64-w64-mingw32)
set(gcc /usr/lib/gcc/${triple}/12-posix)
set(CMAKE_CXX_COMPILER_TARGET ${triple})
set(CMAKE_RC_COMPILER ${triple}-windres)
set(CMAKE_STRIP /usr/bin/${triple}-strip CACHE FILEPATH "")

# GCC's libstdc++ keeps its thread-local variables in emulated storage.
set(CMAKE_CXX_FLAGS_INIT "-femulated-tls -nostdinc++ -isystem ${gcc}/include/c++ -isystem ${gcc}/include/c++/${triple}")
string(APPEND CMAKE_CXX_FLAGS_INIT " -D_WIN32_WINNT=0x0A00 -DUNICODE -D_UNICODE -DNOMINMAX= -DWIN32_LEAN_AND_MEAN=")
foreach(kind EXE MODULE SHARED)
  set(CMAKE_${kind}_LINKER_FLAGS_INIT "-fuse-ld=lld -L${gcc} -B${gcc} -pthread")
endforeach()

string(REPLACE ":" ";" roots "$ENV{VESK_WINDOWS_ROOTS}")
set(VESK_WINDOWS_ROOTS ${roots} CACHE STRING "The folders of the cross-built dependencies")
set(CMAKE_PREFIX_PATH ${VESK_WINDOWS_ROOTS})
set(CMAKE_FIND_ROOT_PATH ${VESK_WINDOWS_ROOTS} /usr/${triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(QT_HOST_PATH /usr CACHE PATH "")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "")
