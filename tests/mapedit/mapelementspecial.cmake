# The element special handling dialog over stored send and receive maps with code lists, translation tables
# and field exits, on SQLite (db) and on the PostgreSQL test server (pg).
if(TARGET vlschema_lib)
    set(VL_MAP_ELEMENT_SPECIAL_DB_SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/MapDlgElementSpecialDbTest.cpp
        ${CMAKE_SOURCE_DIR}/tests/core/DbLinkFixture.cpp ${CMAKE_SOURCE_DIR}/tests/core/SchemaProbe.cpp
        ${CMAKE_SOURCE_DIR}/tests/objmgr/ObManagerFixture.cpp
        ${CMAKE_SOURCE_DIR}/tests/platform/ui/GuiTestEnvironment.cpp)
    vl_add_gtest(map_element_special_db_tests LABEL db CLIENT SOURCES ${VL_MAP_ELEMENT_SPECIAL_DB_SOURCES}
        LIBS vlschema_lib vltest_map PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
    vl_add_gtest(map_element_special_pg_tests LABEL pg CLIENT SOURCES ${VL_MAP_ELEMENT_SPECIAL_DB_SOURCES}
        LIBS vlschema_lib vltest_map PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
    target_compile_definitions(map_element_special_db_tests
        PRIVATE VL_SCREENS_DIR="${CMAKE_BINARY_DIR}/screens")
    target_compile_definitions(map_element_special_pg_tests
        PRIVATE VL_SCREENS_DIR="${CMAKE_BINARY_DIR}/screens" VL_DBLINK_POSTGRES=1)
endif()
