# The variable panes of data transformation maps on a stored system, offscreen: SQLite (db) and PostgreSQL
# (pg), with and without qualifier.
if(TARGET vlschema_lib)
    set(VL_MAP_VARIABLES_SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/MapPaneVarDbTest.cpp
        ${CMAKE_SOURCE_DIR}/tests/core/DbLinkFixture.cpp ${CMAKE_SOURCE_DIR}/tests/core/SchemaProbe.cpp
        ${CMAKE_SOURCE_DIR}/tests/objmgr/ObManagerFixture.cpp
        ${CMAKE_SOURCE_DIR}/tests/platform/ui/GuiTestEnvironment.cpp)
    vl_add_gtest(map_variables_db_tests LABEL db CLIENT SOURCES ${VL_MAP_VARIABLES_SOURCES}
        LIBS vlschema_lib vltest_map PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
    vl_add_gtest(map_variables_pg_tests LABEL pg CLIENT SOURCES ${VL_MAP_VARIABLES_SOURCES}
        LIBS vlschema_lib vltest_map PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
    target_compile_definitions(map_variables_db_tests PRIVATE VL_SCREENS_DIR="${CMAKE_BINARY_DIR}/screens")
    target_compile_definitions(map_variables_pg_tests PRIVATE VL_SCREENS_DIR="${CMAKE_BINARY_DIR}/screens"
                               VL_DBLINK_POSTGRES=1)
endif()
