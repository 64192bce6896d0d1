# The element qualification dialogs of send and receive maps: their button states, placement and the
# dialogs over elements in memory (offscreen, unit), and over stored maps with code lists on SQLite (db) and
# on the PostgreSQL test server (pg).
vl_add_gtest(map_qualelement_tests LABEL unit CLIENT
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/MapDlgQualElementTest.cpp
            ${CMAKE_SOURCE_DIR}/tests/platform/ui/GuiTestEnvironment.cpp
    PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
target_compile_definitions(map_qualelement_tests PRIVATE VL_SCREENS_DIR="${CMAKE_BINARY_DIR}/screens")

if(TARGET vlschema_lib)
    set(VL_MAP_QUALELEMENT_DB_SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/MapDlgQualElementDbTest.cpp
        ${CMAKE_SOURCE_DIR}/tests/core/DbLinkFixture.cpp ${CMAKE_SOURCE_DIR}/tests/core/SchemaProbe.cpp
        ${CMAKE_SOURCE_DIR}/tests/objmgr/ObManagerFixture.cpp
        ${CMAKE_SOURCE_DIR}/tests/platform/ui/GuiTestEnvironment.cpp)
    vl_add_gtest(map_qualelement_db_tests LABEL db CLIENT SOURCES ${VL_MAP_QUALELEMENT_DB_SOURCES}
        LIBS vlschema_lib vltest_map PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
    vl_add_gtest(map_qualelement_pg_tests LABEL pg CLIENT SOURCES ${VL_MAP_QUALELEMENT_DB_SOURCES}
        LIBS vlschema_lib vltest_map PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
    target_compile_definitions(map_qualelement_db_tests PRIVATE VL_SCREENS_DIR="${CMAKE_BINARY_DIR}/screens")
    target_compile_definitions(map_qualelement_pg_tests PRIVATE VL_SCREENS_DIR="${CMAKE_BINARY_DIR}/screens"
                               VL_DBLINK_POSTGRES=1)
endif()
