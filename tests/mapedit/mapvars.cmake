# The variable panes of data transformation maps on a stored system, offscreen: SQLite (db) and PostgreSQL
# (pg), with and without qualifier.
if(TARGET vlschema_lib)
    set(VL_MAP_VARIABLES_SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/MapPaneVarDbTest.cpp)
    vl_add_gtest(map_variables_db_tests LABEL db CLIENT SOURCES ${VL_MAP_VARIABLES_SOURCES}
        LIBS vltest_gui vlschema_lib vltest_map PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen
        ALSO_PG)
endif()
