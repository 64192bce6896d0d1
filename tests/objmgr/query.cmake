# The query engine: operator texts, the checks on condition values and stored SQL texts, the definition as
# the editor changes it and the windows a query opens (unit), and stored
# queries built, loaded, saved and run, and action queries run, on SQLite (db) and on the PostgreSQL test
# server (pg).
vl_add_gtest(query_tests LABEL unit CLIENT SOURCES ${CMAKE_CURRENT_LIST_DIR}/QueryTextTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QueryEditingTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QueryRowTest.cpp)

if(TARGET vlschema_lib)
    set(VL_QUERY_DB_SOURCES
        ${CMAKE_SOURCE_DIR}/tests/core/DbLinkFixture.cpp
        ${CMAKE_SOURCE_DIR}/tests/core/SchemaProbe.cpp
        ${CMAKE_CURRENT_LIST_DIR}/QueryDbFixture.cpp
        ${CMAKE_CURRENT_LIST_DIR}/QueryWhereTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/QueryStoreTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/QueryExecuteTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/BuiltInQueriesTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ActionQueryTest.cpp)
    vl_add_gtest(query_db_tests LABEL db CLIENT SOURCES ${VL_QUERY_DB_SOURCES} LIBS vlschema_lib)
    vl_add_gtest(query_pg_tests LABEL pg CLIENT SOURCES ${VL_QUERY_DB_SOURCES} LIBS vlschema_lib)
    target_compile_definitions(query_pg_tests PRIVATE VL_DBLINK_POSTGRES=1)
endif()

# The stored-query object kind.
vl_add_gtest(cfgquery_tests LABEL unit CLIENT SOURCES ${CMAKE_CURRENT_LIST_DIR}/CfgQueryObjectTest.cpp)

# The program's query services over a started configuration agent, and the query lists of the dialogs.
if(TARGET vlschema_lib)
    vl_add_gtest(query_list_tests LABEL gui CLIENT
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/QueryListsTest.cpp
                ${CMAKE_SOURCE_DIR}/tests/shell/ConfigDbFixture.cpp
                ${CMAKE_SOURCE_DIR}/tests/core/DbLinkFixture.cpp
                ${CMAKE_SOURCE_DIR}/tests/core/SchemaProbe.cpp
                ${CMAKE_SOURCE_DIR}/tests/platform/ui/GuiTestEnvironment.cpp
                ${CMAKE_SOURCE_DIR}/tests/platform/ui/TestTemplates.cpp
        LIBS vlschema_lib vltest_db
        PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
    target_compile_definitions(query_list_tests PRIVATE VL_SCREENS_DIR="${CMAKE_BINARY_DIR}/screens")
endif()

# The stored-report object kind.
vl_add_gtest(cfgreport_tests LABEL unit CLIENT SOURCES ${CMAKE_CURRENT_LIST_DIR}/CfgReportObjectTest.cpp)
