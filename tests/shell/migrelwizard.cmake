# The release-migration wizard: its pages, page flow and path checks on the offscreen platform.
vl_add_gtest(migrelwizard_tests LABEL gui CLIENT
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/MigRelWizardTest.cpp ${CMAKE_CURRENT_LIST_DIR}/MigrationPathCheckTest.cpp
            ${CMAKE_SOURCE_DIR}/tests/platform/ui/GuiTestEnvironment.cpp
    PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
target_compile_definitions(migrelwizard_tests PRIVATE VL_SCREENS_DIR="${CMAKE_BINARY_DIR}/screens")
