# The login, system, preferences, About, browser and system-selection dialogs, on a configuration
# database (SQLite) and the offscreen platform.
if(TARGET vlschema_lib)
    vl_add_gtest(login_dialog_tests LABEL gui CLIENT
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/ShellDialogFixture.cpp
                ${CMAKE_CURRENT_LIST_DIR}/ConfigDbFixture.cpp
                ${CMAKE_SOURCE_DIR}/tests/core/DbLinkFixture.cpp
                ${CMAKE_SOURCE_DIR}/tests/core/SchemaProbe.cpp
                ${CMAKE_SOURCE_DIR}/tests/platform/ui/GuiTestEnvironment.cpp
                ${CMAKE_CURRENT_LIST_DIR}/LoginDlgTest.cpp
                ${CMAKE_CURRENT_LIST_DIR}/SystemEditDlgTest.cpp
                ${CMAKE_CURRENT_LIST_DIR}/PreferencesDlgTest.cpp
                ${CMAKE_CURRENT_LIST_DIR}/AboutDlgTest.cpp
                ${CMAKE_CURRENT_LIST_DIR}/OpenBrowserDlgTest.cpp
                ${CMAKE_CURRENT_LIST_DIR}/SelectSystemDlgTest.cpp
        LIBS vlschema_lib vltest_db
        PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
    target_compile_definitions(login_dialog_tests PRIVATE VL_SCREENS_DIR="${CMAKE_BINARY_DIR}/screens")
endif()
