# The release-migration wizard: its pages, page flow and path checks on the offscreen platform.
vl_add_gtest(migrelwizard_tests LABEL gui CLIENT
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/MigRelWizardTest.cpp ${CMAKE_CURRENT_LIST_DIR}/MigrationPathCheckTest.cpp
            ${CMAKE_SOURCE_DIR}/tests/platform/ui/GuiTestEnvironment.cpp
    PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
target_compile_definitions(migrelwizard_tests PRIVATE VL_SCREENS_DIR="${CMAKE_BINARY_DIR}/screens")

# The program's command 32837 on the embedded default.
if(TARGET vlschema_lib)
    vl_add_gtest(migrelwizard_app_tests LABEL gui CLIENT
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/ReleaseMigrationAppTest.cpp
                ${CMAKE_SOURCE_DIR}/tests/platform/ui/GuiTestEnvironment.cpp
        LIBS vlschema_lib
        PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
    target_compile_definitions(migrelwizard_app_tests PRIVATE VL_SCREENS_DIR="${CMAKE_BINARY_DIR}/screens")
endif()
