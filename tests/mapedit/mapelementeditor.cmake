# The mapping data element editor and its attribute windows over stored send maps, on SQLite (db) and on
# the PostgreSQL test server (pg), offscreen.
if(TARGET vlschema_lib)
    set(VL_MAP_ELEMENT_EDITOR_DB_SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/MapDlgElementDbTest.cpp)
    vl_add_gtest(map_element_editor_db_tests LABEL db CLIENT SOURCES ${VL_MAP_ELEMENT_EDITOR_DB_SOURCES}
        LIBS vltest_gui vlschema_lib vltest_map PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen
        ALSO_PG)
endif()
