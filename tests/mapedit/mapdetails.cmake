# The Details page of data transformation maps on a stored system, offscreen: SQLite (db) and PostgreSQL
# (pg), with and without qualifier.
if(TARGET vlschema_lib)
    set(VL_MAP_DETAILS_SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/MapDetailsPageTest.cpp)
    vl_add_gtest(map_details_db_tests LABEL db CLIENT SOURCES ${VL_MAP_DETAILS_SOURCES}
        LIBS vltest_gui vlschema_lib vltest_map PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen
        ALSO_PG)
endif()
