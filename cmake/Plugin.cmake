# The plug-in itself, staged as an installed plug-in folder: build/Staged/zelToolsUe.

set(ZEL_PLUGIN_NAME zelToolsUe)
set(ZEL_PLUGIN_STAGE "${UE_STAGED_DIR}/${ZEL_PLUGIN_NAME}" CACHE INTERNAL "")
set(ZEL_PLUGIN_PYTHON_DIR "${ZEL_PLUGIN_STAGE}/Content/Python" CACHE INTERNAL "")

ue_add_module_from_build_cs(zelToolsUe
  DIR "${CMAKE_SOURCE_DIR}/Source/zelToolsUe"
  OUTPUT_DIR "${ZEL_PLUGIN_STAGE}/Binaries/${UE_PLATFORM_NAME}")

# Python extension modules: one source each, importable from Content/Python.
function(zel_add_python_module Name Source)
  pybind11_add_module(${Name} MODULE "${Source}")
  target_include_directories(${Name} PRIVATE "${CMAKE_SOURCE_DIR}/Source/Python/Common")
  target_compile_options(${Name} PRIVATE ${UE_WARNING_FLAGS})
  set_target_properties(${Name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY "${ZEL_PLUGIN_PYTHON_DIR}")
  add_dependencies(zelToolsUeStage ${Name})
endfunction()

file(GLOB_RECURSE zel_stage_inputs CONFIGURE_DEPENDS
  "${CMAKE_SOURCE_DIR}/Resources/*" "${CMAKE_SOURCE_DIR}/Content/*" "${CMAKE_SOURCE_DIR}/Tools/*")
set(zel_stage_stamp "${CMAKE_BINARY_DIR}/Intermediate/zelToolsUe.stage.stamp")
add_custom_command(
  OUTPUT "${zel_stage_stamp}"
  COMMAND "${CMAKE_COMMAND}" -E make_directory "${ZEL_PLUGIN_PYTHON_DIR}"
  COMMAND "${CMAKE_COMMAND}" -E copy_if_different "${CMAKE_SOURCE_DIR}/zelToolsUe.uplugin" "${ZEL_PLUGIN_STAGE}/"
  COMMAND "${CMAKE_COMMAND}" -E copy_directory "${CMAKE_SOURCE_DIR}/Resources" "${ZEL_PLUGIN_STAGE}/Resources"
  COMMAND "${CMAKE_COMMAND}" -E copy_directory "${CMAKE_SOURCE_DIR}/Content" "${ZEL_PLUGIN_STAGE}/Content"
  COMMAND "${CMAKE_COMMAND}" -E copy_directory "${CMAKE_SOURCE_DIR}/Tools" "${ZEL_PLUGIN_STAGE}/Tools"
  COMMAND "${CMAKE_COMMAND}" -E touch "${zel_stage_stamp}"
  DEPENDS "${CMAKE_SOURCE_DIR}/zelToolsUe.uplugin" ${zel_stage_inputs}
  COMMENT "Staging the zelToolsUe plug-in folder"
  VERBATIM)
add_custom_target(zelToolsUeStage ALL DEPENDS "${zel_stage_stamp}" zelToolsUe)

file(GLOB zel_python_sources CONFIGURE_DEPENDS
  "${CMAKE_SOURCE_DIR}/Source/Python/*.cpp" "${CMAKE_SOURCE_DIR}/Source/Python/Menu/*.cpp")
foreach(src IN LISTS zel_python_sources)
  get_filename_component(mod "${src}" NAME_WE)
  zel_add_python_module(${mod} "${src}")
endforeach()

include(cmake/NativeOs.cmake)
zel_link_native_os(zelAboutOs_def zelPackage_def zelEditor_def zelAsset_def)
