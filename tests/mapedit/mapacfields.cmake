# The application control fields of send and receive maps: their limits and the &LIT and &VAR dialogs
# without a database (offscreen, unit), and the fields dialog over stored maps on SQLite (db) and on the
# PostgreSQL test server (pg).
vl_add_gtest(map_acfields_tests LABEL unit CLIENT
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/MapDlgACFieldsTest.cpp
    LIBS vltest_gui
    PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)

if(TARGET vlschema_lib)
    set(VL_MAP_ACFIELDS_DB_SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/MapDlgACFieldsDbTest.cpp)
    vl_add_gtest(map_acfields_db_tests LABEL db CLIENT SOURCES ${VL_MAP_ACFIELDS_DB_SOURCES}
        LIBS vltest_gui vlschema_lib vltest_map PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen
        ALSO_PG)
endif()
