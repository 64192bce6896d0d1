# The login, system, preferences, About, browser and system-selection dialogs, on a configuration
# database (SQLite) and the offscreen platform.
if(TARGET vlschema_lib)
    vl_add_gtest(login_dialog_tests LABEL gui CLIENT
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/ShellDialogFixture.cpp
                ${CMAKE_CURRENT_LIST_DIR}/LoginDlgTest.cpp
                ${CMAKE_CURRENT_LIST_DIR}/SystemEditDlgTest.cpp
                ${CMAKE_CURRENT_LIST_DIR}/PreferencesDlgTest.cpp
                ${CMAKE_CURRENT_LIST_DIR}/AboutDlgTest.cpp
                ${CMAKE_CURRENT_LIST_DIR}/OpenBrowserDlgTest.cpp
                ${CMAKE_CURRENT_LIST_DIR}/SelectSystemDlgTest.cpp
        LIBS vltest_gui vlschema_lib vltest_db
        PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
endif()
