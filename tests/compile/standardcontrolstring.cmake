# The standard loader and the standard and envelope control-string compiles on SQLite (db) and on the
# PostgreSQL test server (pg).
if(TARGET vlschema_lib)
    set(VL_STANDARD_CS_DB_SOURCES
        ${CMAKE_SOURCE_DIR}/tests/core/DbLinkFixture.cpp
        ${CMAKE_SOURCE_DIR}/tests/core/SchemaProbe.cpp
        ${CMAKE_SOURCE_DIR}/tests/standards/StandardsDbFixture.cpp
        ${CMAKE_CURRENT_LIST_DIR}/StandardControlStringFixture.cpp
        ${CMAKE_CURRENT_LIST_DIR}/StandardLoaderDbTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/EnvelopeControlStringDbTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/StandardControlStringDbTest.cpp)
    vl_add_gtest(standardcs_db_tests LABEL db CLIENT SOURCES ${VL_STANDARD_CS_DB_SOURCES}
        LIBS vlschema_lib vltest_standards vlcsdump_lib)
    vl_add_gtest(standardcs_pg_tests LABEL pg CLIENT SOURCES ${VL_STANDARD_CS_DB_SOURCES}
        LIBS vlschema_lib vltest_standards vlcsdump_lib)
    target_compile_definitions(standardcs_pg_tests PRIVATE VL_DBLINK_POSTGRES=1)
endif()
