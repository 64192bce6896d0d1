# The send/receive map generator and its compile driver over maps saved through the map objects and read by the map loader, on
# SQLite (db) and on the PostgreSQL test server (pg).
if(TARGET vlschema_lib)
    set(VL_MAP_CONTROL_STRING_DB_SOURCES
        ${CMAKE_SOURCE_DIR}/tests/core/DbLinkFixture.cpp
        ${CMAKE_SOURCE_DIR}/tests/core/SchemaProbe.cpp
        ${CMAKE_SOURCE_DIR}/tests/dataformat/DataFormatDbFixture.cpp
        ${CMAKE_CURRENT_LIST_DIR}/maploader/MapLoaderFixture.cpp
        ${CMAKE_CURRENT_LIST_DIR}/MapControlStringDbTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/MapCtrlStrGenSRDbTest.cpp)
    vl_add_gtest(mapcontrolstring_db_tests LABEL db CLIENT SOURCES ${VL_MAP_CONTROL_STRING_DB_SOURCES}
        LIBS vlschema_lib vltest_dataformat vlcsdump_lib)
    vl_add_gtest(mapcontrolstring_pg_tests LABEL pg CLIENT SOURCES ${VL_MAP_CONTROL_STRING_DB_SOURCES}
        LIBS vlschema_lib vltest_dataformat vlcsdump_lib)
    target_compile_definitions(mapcontrolstring_pg_tests PRIVATE VL_DBLINK_POSTGRES=1)
endif()
