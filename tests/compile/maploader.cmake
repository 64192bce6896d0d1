# The send/receive map loader: the fill rules of its host records (unit), and the loader on SQLite (db) and
# on the PostgreSQL test server (pg) over maps saved through the map objects.
vl_add_gtest(maploader_test LABEL unit CLIENT SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/maploader/MapRecordFillTest.cpp)

if(TARGET vlschema_lib)
    set(VL_MAP_LOADER_DB_SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/maploader/MapLoaderDbTest.cpp)
    vl_add_gtest(maploader_db_tests LABEL db CLIENT SOURCES ${VL_MAP_LOADER_DB_SOURCES}
        LIBS vlschema_lib vltest_dataformat
        ALSO_PG)
endif()

# A map saved through the running program's object manager and loaded on its system (gui).
if(TARGET vlschema_lib)
    vl_add_gtest(maploader_app_tests LABEL gui CLIENT
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/maploader/MapLoaderAppTest.cpp
        LIBS vltest_gui vlschema_lib vltest_dataformat
        PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 120)
endif()
