# The query editor, the Query List Window and the prompt dialog: the list window's state record (unit); the
# dialogs as the user works them, with screenshots (offscreen, SQLite configuration); creating, editing,
# copying and deleting stored queries through them on SQLite (db) and PostgreSQL (pg) configurations; and
# the program reaching them from its main frame and tree windows on the embedded default.
vl_add_gtest(query_list_state_tests LABEL unit CLIENT SOURCES ${CMAKE_CURRENT_LIST_DIR}/QueryListStateTest.cpp)

if(TARGET vlschema_lib)
    set(VL_QUERY_DIALOG_SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/QueryDialogFixture.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ShellDialogFixture.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ConfigDbFixture.cpp
        ${CMAKE_SOURCE_DIR}/tests/core/DbLinkFixture.cpp
        ${CMAKE_SOURCE_DIR}/tests/core/SchemaProbe.cpp
        ${CMAKE_SOURCE_DIR}/tests/platform/ui/GuiTestEnvironment.cpp)
    vl_add_gtest(query_dialog_tests LABEL gui CLIENT
        SOURCES ${VL_QUERY_DIALOG_SOURCES} ${CMAKE_CURRENT_LIST_DIR}/QueryEditorDialogsTest.cpp
                ${CMAKE_CURRENT_LIST_DIR}/QueryListDlgTest.cpp
        LIBS vlschema_lib vltest_db
        PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
    target_compile_definitions(query_dialog_tests PRIVATE VL_SCREENS_DIR="${CMAKE_BINARY_DIR}/screens")

    set(VL_QUERY_STORE_SOURCES ${VL_QUERY_DIALOG_SOURCES} ${CMAKE_CURRENT_LIST_DIR}/QueryStoreThroughDialogsTest.cpp)
    vl_add_gtest(query_store_db_tests LABEL db CLIENT SOURCES ${VL_QUERY_STORE_SOURCES} LIBS vlschema_lib)
    vl_add_gtest(query_store_pg_tests LABEL pg CLIENT SOURCES ${VL_QUERY_STORE_SOURCES} LIBS vlschema_lib)
    target_compile_definitions(query_store_pg_tests PRIVATE VL_CONFIG_POSTGRES=1 VL_DBLINK_POSTGRES=1)
    foreach(target query_store_db_tests query_store_pg_tests)
        target_compile_definitions(${target} PRIVATE VL_SCREENS_DIR="${CMAKE_BINARY_DIR}/screens")
    endforeach()

    vl_add_gtest(query_windows_app_tests LABEL gui CLIENT
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/QueryWindowsAppTest.cpp
                ${CMAKE_SOURCE_DIR}/tests/platform/ui/GuiTestEnvironment.cpp
        LIBS vlschema_lib
        PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
    target_compile_definitions(query_windows_app_tests PRIVATE VL_SCREENS_DIR="${CMAKE_BINARY_DIR}/screens")
endif()
