# System profiles: their registry rows against their tables (unit).
vl_add_gtest(profile_tests LABEL unit CLIENT SOURCES ${CMAKE_CURRENT_LIST_DIR}/SystemProfileRegistryTest.cpp)

# Their export choices, answered through the dialog seam (offscreen).
vl_add_gtest(profile_export_tests LABEL gui CLIENT SOURCES ${CMAKE_CURRENT_LIST_DIR}/SystemProfileExportTest.cpp
    ${CMAKE_SOURCE_DIR}/tests/platform/ui/GuiTestEnvironment.cpp)
target_compile_definitions(profile_export_tests PRIVATE VL_SCREENS_DIR="${CMAKE_BINARY_DIR}/screens")
