# The query engine: operator texts, the checks on condition values and stored SQL texts, the definition as
# the editor changes it and the windows a query opens (unit), and stored
# queries built, loaded, saved and run, and action queries run, on SQLite (db) and on the PostgreSQL test
# server (pg).
vl_add_gtest(query_tests LABEL unit CLIENT SOURCES ${CMAKE_CURRENT_LIST_DIR}/QueryTextTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QueryEditingTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QueryRowTest.cpp)

if(TARGET vlschema_lib)
    set(VL_QUERY_DB_SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/QueryWhereTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/QueryStoreTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/QueryExecuteTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/BuiltInQueriesTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ActionQueryTest.cpp)
    vl_add_gtest(query_db_tests LABEL db CLIENT SOURCES ${VL_QUERY_DB_SOURCES} LIBS vlschema_lib
        ALSO_PG)
endif()

# The stored-query object kind.
vl_add_gtest(cfgquery_tests LABEL unit CLIENT SOURCES ${CMAKE_CURRENT_LIST_DIR}/CfgQueryObjectTest.cpp)

# The program's query services over a started configuration agent, and the query lists of the dialogs.
if(TARGET vlschema_lib)
    vl_add_gtest(query_list_tests LABEL gui CLIENT
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/QueryListsTest.cpp
                ${CMAKE_SOURCE_DIR}/tests/platform/ui/TestTemplates.cpp
        LIBS vltest_gui vlschema_lib vltest_db
        PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
endif()

# The stored-report object kind.
vl_add_gtest(cfgreport_tests LABEL unit CLIENT SOURCES ${CMAKE_CURRENT_LIST_DIR}/CfgReportObjectTest.cpp)
