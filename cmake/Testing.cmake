# Test helpers shared by the stand-in's and the plug-in's tests.
include(GoogleTest)

# ue_add_gtest(<Name> SOURCES <files...> [LINK <targets...>])
# One GoogleTest executable; each test case becomes a CTest test, discovered when tests run.
function(ue_add_gtest Name)
  cmake_parse_arguments(T "" "" "SOURCES;LINK" ${ARGN})
  add_executable(${Name} ${T_SOURCES})
  target_link_libraries(${Name} PRIVATE ${T_LINK} GTest::gtest GTest::gmock)
  ue_apply_engine_definitions(${Name} PRIVATE)
  set_target_properties(${Name} PROPERTIES BUILD_RPATH "${UE_BINARIES_DIR}")
  gtest_discover_tests(${Name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "UE_BINARIES_DIR=${UE_BINARIES_DIR};UE_STAGED_DIR=${UE_STAGED_DIR}")
endfunction()

# ue_add_pytest(<Name> DIR <folder> [DEPENDS <targets...>])
# Runs pytest over a folder with the build's binaries importable (the automation module, the
# stand-in's libraries) and the staged plug-in and sample project named in the environment.
function(ue_add_pytest Name)
  cmake_parse_arguments(T "" "DIR" "DEPENDS" ${ARGN})
  add_test(NAME ${Name}
    COMMAND "${Python_EXECUTABLE}" -m pytest -q -p no:cacheprovider "${T_DIR}"
    WORKING_DIRECTORY "${T_DIR}")
  set_tests_properties(${Name} PROPERTIES ENVIRONMENT
    "PYTHONPATH=${UE_BINARIES_DIR}:${CMAKE_SOURCE_DIR}/StandIn/Tests/Common;PYTHONDONTWRITEBYTECODE=1;UE_BINARIES_DIR=${UE_BINARIES_DIR};UE_STAGED_DIR=${UE_STAGED_DIR};UE_HOST=${UE_BINARIES_DIR}/UnrealEditor-Cmd;UE_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()
