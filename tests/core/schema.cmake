# The schema tool's tests, built with the tool (it needs the ODBC layer).
if(TARGET vlschema_lib)
    vl_add_gtest(schema_tests LABEL unit CLIENT SOURCES ${CMAKE_CURRENT_LIST_DIR}/SchemaDdlTest.cpp
        LIBS vlschema_lib)
    vl_add_gtest(schema_db_tests LABEL db CLIENT SOURCES ${CMAKE_CURRENT_LIST_DIR}/DatabaseSetupTest.cpp
        LIBS vlschema_lib vltest_db)
    vl_add_gtest(schema_pg_tests LABEL pg CLIENT SOURCES ${CMAKE_CURRENT_LIST_DIR}/DatabaseSetupPostgresTest.cpp
        LIBS vlschema_lib vltest_db PROPERTIES FIXTURES_REQUIRED vl_pg)
endif()
