# The query editor, the Query List Window and the prompt dialog: the list window's state record (unit); the
# dialogs as the user works them, with screenshots (offscreen, SQLite configuration); creating, editing,
# copying and deleting stored queries through them on SQLite (db) and PostgreSQL (pg) configurations; and
# the program reaching them from its main frame and tree windows on the embedded default.
vl_add_gtest(query_list_state_tests LABEL unit CLIENT SOURCES ${CMAKE_CURRENT_LIST_DIR}/QueryListStateTest.cpp)

if(TARGET vlschema_lib)
    set(VL_QUERY_DIALOG_SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/QueryDialogFixture.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ShellDialogFixture.cpp)
    vl_add_gtest(query_dialog_tests LABEL gui CLIENT
        SOURCES ${VL_QUERY_DIALOG_SOURCES} ${CMAKE_CURRENT_LIST_DIR}/QueryEditorDialogsTest.cpp
                ${CMAKE_CURRENT_LIST_DIR}/QueryListDlgTest.cpp
        LIBS vltest_gui vlschema_lib vltest_db
        PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)

    set(VL_QUERY_STORE_SOURCES ${VL_QUERY_DIALOG_SOURCES} ${CMAKE_CURRENT_LIST_DIR}/QueryStoreThroughDialogsTest.cpp)
    vl_add_gtest(query_store_db_tests LABEL db CLIENT SOURCES ${VL_QUERY_STORE_SOURCES} LIBS vltest_gui vlschema_lib
        ALSO_PG)

    vl_add_gtest(query_windows_app_tests LABEL gui CLIENT
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/QueryWindowsAppTest.cpp
        LIBS vltest_gui vlschema_lib
        PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
endif()
