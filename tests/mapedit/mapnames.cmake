# Copy Map, and a global variable's page and its rename and copy dialog, on SQLite (db) and on the PostgreSQL
# test server (pg), offscreen.
if(TARGET vlschema_lib)
    set(VL_MAP_NAMES_SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/MapCopyDlgTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/MapGlobalVariableTest.cpp)
    vl_add_gtest(map_names_db_tests LABEL db CLIENT SOURCES ${VL_MAP_NAMES_SOURCES}
        LIBS vltest_gui vlschema_lib vltest_map vltest_partner PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen
        ALSO_PG)
endif()

# The same from the list windows of the running program, on the embedded default.
if(TARGET vlschema_lib)
    vl_add_gtest(map_names_app_tests LABEL gui CLIENT
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/MapNamesAppTest.cpp
        LIBS vltest_gui vlschema_lib vltest_map vltest_partner
        PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 120)
endif()
