# Unreal-style modules for the off-engine build.
#
# ue_add_module(<Name>
#     [DIR <folder>]                 module folder holding Public/, Classes/, Private/ (default: current)
#     [OUTPUT_DIR <folder>]          where the shared library goes (default: UE_BINARIES_DIR)
#     [PUBLIC_DEPENDS <modules...>]  linked, includes and definitions passed on
#     [PRIVATE_DEPENDS <modules...>] linked, kept private
#     [INCLUDE_ONLY <modules...>]    include paths only, nothing linked (PrivateIncludePathModuleNames)
#     [PRIVATE_INCLUDES <folders...>]
#     [PUBLIC_LINK <libs...>] [PRIVATE_LINK <libs...>])
#
# Every module is a shared library named UnrealEditor-<Name>, built with the engine's usual
# definitions and linked as the engine links its modules: symbols are hidden unless marked
# <NAME>_API (or exported by the header tool for MinimalAPI and exported classes), and a module
# links with --no-undefined against the modules it declares, so a call into a module it does not
# declare, or into what that module does not export, fails to link. Headers that declare UCLASS/USTRUCT/UENUM/UINTERFACE are run
# through the header tool; the generated headers go on the module's public include path and
# the generated registration code is compiled into the module.

set(UE_ENGINE_ROOT "${CMAKE_SOURCE_DIR}/StandIn" CACHE INTERNAL "Stand-in engine root")
set(UE_HEADER_TOOL "${CMAKE_SOURCE_DIR}/StandIn/Programs/HeaderTool/HeaderTool.py" CACHE INTERNAL "")
file(GLOB UE_HEADER_TOOL_SOURCES CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/StandIn/Programs/HeaderTool/*.py")

set(UE_WARNING_FLAGS -Wall -Wextra -Wno-unused-parameter -Wno-invalid-offsetof)
if(ZEL_WARNINGS_AS_ERRORS)
  list(APPEND UE_WARNING_FLAGS -Werror)
endif()

function(ue_apply_engine_definitions Target Visibility)
  target_compile_definitions(${Target} ${Visibility}
    WITH_EDITOR=1 WITH_EDITORONLY_DATA=1 UE_EDITOR=1 UE_BUILD_DEVELOPMENT=1
    PLATFORM_LINUX=1 PLATFORM_WINDOWS=0 PLATFORM_MAC=0
    WITH_PYTHON=1 UE_ENGINE_VERSION_STRING="5.5.0")
  target_compile_options(${Target} ${Visibility} ${UE_WARNING_FLAGS})
endfunction()

function(ue_run_header_tool Name Dir OutVarSources OutVarIncludeDir)
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS "${Dir}/*.h")
  set(reflected)
  foreach(h IN LISTS headers)
    file(STRINGS "${h}" hits REGEX "^[ \t]*(UCLASS|USTRUCT|UENUM|UINTERFACE)[ \t]*\\(")
    if(hits)
      list(APPEND reflected "${h}")
    endif()
  endforeach()
  set(gen_dir "${CMAKE_BINARY_DIR}/Intermediate/${Name}/UHT")
  set(${OutVarIncludeDir} "${gen_dir}" PARENT_SCOPE)
  if(NOT reflected)
    set(${OutVarSources} "" PARENT_SCOPE)
    return()
  endif()
  set(outputs "${gen_dir}/${Name}.init.gen.cpp")
  set(gen_sources "${gen_dir}/${Name}.init.gen.cpp")
  foreach(h IN LISTS reflected)
    get_filename_component(base "${h}" NAME_WE)
    list(APPEND outputs "${gen_dir}/${base}.generated.h" "${gen_dir}/${base}.gen.cpp")
    list(APPEND gen_sources "${gen_dir}/${base}.gen.cpp")
  endforeach()
  add_custom_command(
    OUTPUT ${outputs}
    COMMAND "${Python_EXECUTABLE}" "${UE_HEADER_TOOL}" --module "${Name}" --output-dir "${gen_dir}" ${reflected}
    DEPENDS ${reflected} ${UE_HEADER_TOOL_SOURCES}
    COMMENT "UnrealHeaderTool: ${Name}"
    VERBATIM)
  set(${OutVarSources} "${gen_sources}" PARENT_SCOPE)
endfunction()

# The engine's export model: hidden by default (inline functions too), visible where marked.
set(UE_VISIBILITY_FLAGS -fvisibility=hidden -fvisibility-inlines-hidden)
set(UE_EXPORT_ATTRIBUTE "__attribute__((visibility(\"default\")))")

function(ue_add_module Name)
  cmake_parse_arguments(M "PROCESS_SUPPLIES_PYTHON" "DIR;OUTPUT_DIR"
    "PUBLIC_DEPENDS;PRIVATE_DEPENDS;INCLUDE_ONLY;PRIVATE_INCLUDES;PUBLIC_LINK;PRIVATE_LINK" ${ARGN})
  if(NOT M_DIR)
    set(M_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
  endif()
  if(NOT M_OUTPUT_DIR)
    # An engine plug-in's module goes where the engine's built binaries mirror its folder
    # (bin/../Plugins/<Plugin>/Binaries/<Platform>), so it is found only once its plug-in is mounted.
    file(RELATIVE_PATH from_engine "${UE_ENGINE_ROOT}" "${M_DIR}")
    if(from_engine MATCHES "^Plugins/([^/]+)/Source/")
      set(M_OUTPUT_DIR "${UE_BINARIES_DIR}/../Plugins/${CMAKE_MATCH_1}/Binaries/${UE_PLATFORM_NAME}")
    else()
      set(M_OUTPUT_DIR "${UE_BINARIES_DIR}")
    endif()
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${M_DIR}/Private/*.cpp" "${M_DIR}/Public/*.cpp" "${M_DIR}/Classes/*.cpp")
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS "${M_DIR}/*.h")
  ue_run_header_tool(${Name} "${M_DIR}" gen_sources gen_include)

  add_library(${Name} SHARED ${sources} ${headers} ${gen_sources})
  set_target_properties(${Name} PROPERTIES
    OUTPUT_NAME "UnrealEditor-${Name}"
    LIBRARY_OUTPUT_DIRECTORY "${M_OUTPUT_DIR}"
    # Only the engine's binaries are on a module's search path: a module of a plug-in resolves
    # once its plug-in has loaded it, as on Windows, where a plug-in's folder is searched only
    # while the plug-in is enabled.
    BUILD_WITH_INSTALL_RPATH ON
    INSTALL_RPATH "${UE_BINARIES_DIR}")
  string(TOUPPER "${Name}" upper)
  target_compile_definitions(${Name}
    PRIVATE "${upper}_API=${UE_EXPORT_ATTRIBUTE}" "UE_MODULE_NAME=\"${Name}\""
    INTERFACE "${upper}_API=${UE_EXPORT_ATTRIBUTE}")
  target_compile_options(${Name} PRIVATE ${UE_VISIBILITY_FLAGS})
  # Every symbol a module uses must come from itself or from a module it links. The Python plug-in
  # is the one exception: the interpreter's C API comes from the process that loads it.
  if(NOT M_PROCESS_SUPPLIES_PYTHON)
    target_link_options(${Name} PRIVATE "LINKER:--no-undefined")
  else()
    # Linking a program against the module and the interpreter fails on any other symbol the
    # module leaves undefined, so the exception covers the interpreter alone.
    set(check_main "${CMAKE_BINARY_DIR}/Intermediate/${Name}/LinkCheck.cpp")
    file(WRITE "${check_main}" "int main() { return 0; }\n")
    add_executable(${Name}LinkCheck "${check_main}")
    target_link_options(${Name}LinkCheck PRIVATE "LINKER:--no-as-needed")
    target_link_libraries(${Name}LinkCheck PRIVATE ${Name} Python::Python)
  endif()
  foreach(sub Public Classes)
    if(EXISTS "${M_DIR}/${sub}")
      target_include_directories(${Name} PUBLIC "${M_DIR}/${sub}")
    endif()
  endforeach()
  file(MAKE_DIRECTORY "${gen_include}")
  target_include_directories(${Name} PUBLIC "${gen_include}")
  if(EXISTS "${M_DIR}/Private")
    target_include_directories(${Name} PRIVATE "${M_DIR}/Private")
  endif()
  target_include_directories(${Name} PRIVATE ${M_PRIVATE_INCLUDES})
  ue_apply_engine_definitions(${Name} PRIVATE)
  target_link_libraries(${Name} PUBLIC ${M_PUBLIC_DEPENDS} ${M_PUBLIC_LINK} PRIVATE ${M_PRIVATE_DEPENDS} ${M_PRIVATE_LINK})
  foreach(dep IN LISTS M_INCLUDE_ONLY)
    target_include_directories(${Name} PRIVATE "$<TARGET_PROPERTY:${dep},INTERFACE_INCLUDE_DIRECTORIES>")
    target_compile_definitions(${Name} PRIVATE "$<TARGET_PROPERTY:${dep},INTERFACE_COMPILE_DEFINITIONS>")
    add_dependencies(${Name} ${dep})
  endforeach()
endfunction()

# Reads a module's <Name>.Build.cs and builds it with the dependencies it names, so the rules
# file UnrealBuildTool reads stays the one list of what the module depends on.
function(ue_add_module_from_build_cs Name)
  cmake_parse_arguments(M "" "DIR;OUTPUT_DIR" "" ${ARGN})
  file(READ "${M_DIR}/${Name}.Build.cs" rules)
  string(REGEX REPLACE "//[^\n]*" "" rules "${rules}")
  foreach(kind PublicDependencyModuleNames PrivateDependencyModuleNames PrivateIncludePathModuleNames PublicIncludePathModuleNames)
    set(${kind})
    string(REGEX MATCHALL "${kind}[ \t\r\n]*\\.[ \t\r\n]*AddRange[ \t\r\n]*\\([^;]*;" blocks "${rules}")
    foreach(block IN LISTS blocks)
      string(REGEX MATCHALL "\"[A-Za-z0-9_]+\"" names "${block}")
      foreach(n IN LISTS names)
        string(REPLACE "\"" "" n "${n}")
        list(APPEND ${kind} "${n}")
      endforeach()
    endforeach()
  endforeach()
  set(private_includes)
  string(REGEX MATCHALL "Path\\.Combine\\(EngineDirectory,[ \t]*\"[^\"]+\"\\)" paths "${rules}")
  foreach(p IN LISTS paths)
    string(REGEX REPLACE ".*\"([^\"]+)\".*" "\\1" rel "${p}")
    list(APPEND private_includes "${UE_ENGINE_ROOT}/${rel}")
  endforeach()
  ue_add_module(${Name} DIR "${M_DIR}" OUTPUT_DIR "${M_OUTPUT_DIR}"
    PUBLIC_DEPENDS ${PublicDependencyModuleNames}
    PRIVATE_DEPENDS ${PrivateDependencyModuleNames}
    INCLUDE_ONLY ${PrivateIncludePathModuleNames} ${PublicIncludePathModuleNames}
    PRIVATE_INCLUDES ${private_includes})
endfunction()
