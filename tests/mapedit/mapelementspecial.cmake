# The element special handling dialog over stored send and receive maps with code lists, translation tables
# and field exits, on SQLite (db) and on the PostgreSQL test server (pg).
if(TARGET vlschema_lib)
    set(VL_MAP_ELEMENT_SPECIAL_DB_SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/MapDlgElementSpecialDbTest.cpp)
    vl_add_gtest(map_element_special_db_tests LABEL db CLIENT SOURCES ${VL_MAP_ELEMENT_SPECIAL_DB_SOURCES}
        LIBS vltest_gui vlschema_lib vltest_map PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen
        ALSO_PG)
endif()
