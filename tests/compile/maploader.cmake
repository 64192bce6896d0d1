# The send/receive map loader: the fill rules of its host records (unit), and the loader on SQLite (db) and
# on the PostgreSQL test server (pg) over maps saved through the map objects.
vl_add_gtest(maploader_test LABEL unit CLIENT SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/maploader/MapRecordFillTest.cpp)

if(TARGET vlschema_lib)
    set(VL_MAP_LOADER_DB_SOURCES
        ${CMAKE_SOURCE_DIR}/tests/core/DbLinkFixture.cpp
        ${CMAKE_SOURCE_DIR}/tests/core/SchemaProbe.cpp
        ${CMAKE_SOURCE_DIR}/tests/dataformat/DataFormatDbFixture.cpp
        ${CMAKE_CURRENT_LIST_DIR}/maploader/MapLoaderFixture.cpp
        ${CMAKE_CURRENT_LIST_DIR}/maploader/MapLoaderDbTest.cpp)
    vl_add_gtest(maploader_db_tests LABEL db CLIENT SOURCES ${VL_MAP_LOADER_DB_SOURCES}
        LIBS vlschema_lib vltest_dataformat)
    vl_add_gtest(maploader_pg_tests LABEL pg CLIENT SOURCES ${VL_MAP_LOADER_DB_SOURCES}
        LIBS vlschema_lib vltest_dataformat)
    target_compile_definitions(maploader_pg_tests PRIVATE VL_DBLINK_POSTGRES=1)
endif()
