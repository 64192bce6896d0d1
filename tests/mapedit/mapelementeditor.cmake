# The mapping data element editor and its attribute windows over stored send maps, on SQLite (db) and on
# the PostgreSQL test server (pg), offscreen.
if(TARGET vlschema_lib)
    set(VL_MAP_ELEMENT_EDITOR_DB_SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/MapDlgElementDbTest.cpp
        ${CMAKE_SOURCE_DIR}/tests/core/DbLinkFixture.cpp ${CMAKE_SOURCE_DIR}/tests/core/SchemaProbe.cpp
        ${CMAKE_SOURCE_DIR}/tests/objmgr/ObManagerFixture.cpp
        ${CMAKE_SOURCE_DIR}/tests/platform/ui/GuiTestEnvironment.cpp)
    vl_add_gtest(map_element_editor_db_tests LABEL db CLIENT SOURCES ${VL_MAP_ELEMENT_EDITOR_DB_SOURCES}
        LIBS vlschema_lib vltest_map PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
    vl_add_gtest(map_element_editor_pg_tests LABEL pg CLIENT SOURCES ${VL_MAP_ELEMENT_EDITOR_DB_SOURCES}
        LIBS vlschema_lib vltest_map PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
    target_compile_definitions(map_element_editor_db_tests PRIVATE VL_SCREENS_DIR="${CMAKE_BINARY_DIR}/screens")
    target_compile_definitions(map_element_editor_pg_tests PRIVATE VL_SCREENS_DIR="${CMAKE_BINARY_DIR}/screens"
                               VL_DBLINK_POSTGRES=1)
endif()
