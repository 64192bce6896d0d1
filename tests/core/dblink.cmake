# The database link, systems and the recordset's SQL texts and reading.
vl_add_gtest(dblink_tests LABEL unit CLIENT SOURCES ${CMAKE_CURRENT_LIST_DIR}/EDIObSetTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EDILogicalDBTest.cpp)

# The same database tests run on SQLite (db) and on the PostgreSQL test server (pg); they need the schema
# tool for their fixture databases.
if(TARGET vlschema_lib)
    set(VL_DBLINK_DB_SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/EDIObSetDbTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/EDIDatabaseTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/EDILogicalDBDbTest.cpp)
    vl_add_gtest(dblink_db_tests LABEL db CLIENT SOURCES ${VL_DBLINK_DB_SOURCES} LIBS vlschema_lib
        ALSO_PG)
endif()
