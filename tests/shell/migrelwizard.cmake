# The release-migration wizard: its pages, page flow and path checks on the offscreen platform.
vl_add_gtest(migrelwizard_tests LABEL gui CLIENT
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/MigRelWizardTest.cpp ${CMAKE_CURRENT_LIST_DIR}/MigrationPathCheckTest.cpp
    LIBS vltest_gui
    PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)

# The program's command 32837 on the embedded default.
if(TARGET vlschema_lib)
    vl_add_gtest(migrelwizard_app_tests LABEL gui CLIENT
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/ReleaseMigrationAppTest.cpp
        LIBS vltest_gui vlschema_lib
        PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
endif()
