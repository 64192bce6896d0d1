# The send/receive map generator and its compile driver over maps saved through the map objects and read by the map loader, on
# SQLite (db) and on the PostgreSQL test server (pg).
if(TARGET vlschema_lib)
    set(VL_MAP_CONTROL_STRING_DB_SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/MapControlStringDbTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/MapCtrlStrGenSRDbTest.cpp)
    vl_add_gtest(mapcontrolstring_db_tests LABEL db CLIENT SOURCES ${VL_MAP_CONTROL_STRING_DB_SOURCES}
        LIBS vlschema_lib vltest_dataformat vlcsdump_lib
        ALSO_PG)
endif()
