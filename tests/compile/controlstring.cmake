# The control-string object kinds on SQLite (db) and on the PostgreSQL test server (pg): delete with its
# map's compile mark, and the kinds' answers.
if(TARGET vlschema_lib)
    set(VL_CONTROL_STRING_DB_SOURCES
        ${CMAKE_SOURCE_DIR}/tests/core/DbLinkFixture.cpp
        ${CMAKE_SOURCE_DIR}/tests/core/SchemaProbe.cpp
        ${CMAKE_SOURCE_DIR}/tests/dataformat/DataFormatDbFixture.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ControlStringDbTest.cpp)
    vl_add_gtest(controlstring_db_tests LABEL db CLIENT SOURCES ${VL_CONTROL_STRING_DB_SOURCES}
        LIBS vlschema_lib vltest_dataformat)
    vl_add_gtest(controlstring_pg_tests LABEL pg CLIENT SOURCES ${VL_CONTROL_STRING_DB_SOURCES}
        LIBS vlschema_lib vltest_dataformat)
    target_compile_definitions(controlstring_pg_tests PRIVATE VL_DBLINK_POSTGRES=1)
endif()
