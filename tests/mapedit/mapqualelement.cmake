# The element qualification dialogs of send and receive maps: their button states, placement and the
# dialogs over elements in memory (offscreen, unit), and over stored maps with code lists on SQLite (db) and
# on the PostgreSQL test server (pg).
vl_add_gtest(map_qualelement_tests LABEL unit CLIENT
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/MapDlgQualElementTest.cpp
    LIBS vltest_gui
    PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)

if(TARGET vlschema_lib)
    set(VL_MAP_QUALELEMENT_DB_SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/MapDlgQualElementDbTest.cpp)
    vl_add_gtest(map_qualelement_db_tests LABEL db CLIENT SOURCES ${VL_MAP_QUALELEMENT_DB_SOURCES}
        LIBS vltest_gui vlschema_lib vltest_map PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen
        ALSO_PG)
endif()
