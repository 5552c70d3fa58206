# Native operating-system calls of the plug-in's extension modules (Source/Python/Native): small
# per-platform C++ files that need no Python headers. The platform's set is linked into the
# modules that use it; the Win32 set is also compiled and linked for Windows with Debian's
# mingw-w64 by the test zelToolsUe.Native.Win32Build (cmake/Win32NativeBuild.cmake).
#
# To add a source: put Foo<Platform>.cpp into Source/Python/Native, name it in the lists below
# (the Win32 one in ZEL_NATIVE_WIN32_SOURCES, its import libraries in ZEL_NATIVE_WIN32_LIBRARIES)
# and link zelNativeOs into the module that calls it (zel_link_native_os).

set(ZEL_NATIVE_DIR "${CMAKE_SOURCE_DIR}/Source/Python/Native" CACHE INTERNAL "")
set(ZEL_NATIVE_WIN32_SOURCES
  ZelProcessImagesWin32.cpp
  ZelConsoleStartWin32.cpp
  ZelDetachedStartWin32.cpp
  ZelFileCopyWin32.cpp
  CACHE INTERNAL "")
set(ZEL_NATIVE_WIN32_LIBRARIES psapi CACHE INTERNAL "")
set(ZEL_NATIVE_LINUX_SOURCES
  ZelProcessImagesLinux.cpp
  ZelConsoleStartLinux.cpp
  ZelDetachedStartLinux.cpp
  ZelFileCopyLinux.cpp)

if(WIN32)
  set(zel_native_sources ${ZEL_NATIVE_WIN32_SOURCES})
else()
  set(zel_native_sources ${ZEL_NATIVE_LINUX_SOURCES})
endif()
list(TRANSFORM zel_native_sources PREPEND "${ZEL_NATIVE_DIR}/")
add_library(zelNativeOs STATIC ${zel_native_sources})
target_include_directories(zelNativeOs PUBLIC "${ZEL_NATIVE_DIR}")
target_compile_options(zelNativeOs PRIVATE ${UE_WARNING_FLAGS})
set_target_properties(zelNativeOs PROPERTIES CXX_VISIBILITY_PRESET hidden POSITION_INDEPENDENT_CODE ON)
if(WIN32)
  target_link_libraries(zelNativeOs PRIVATE ${ZEL_NATIVE_WIN32_LIBRARIES})
endif()

function(zel_link_native_os)
  foreach(module IN LISTS ARGN)
    target_link_libraries(${module} PRIVATE zelNativeOs)
  endforeach()
endfunction()
