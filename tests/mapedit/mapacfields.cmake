# The application control fields of send and receive maps: their limits and the &LIT and &VAR dialogs
# without a database (offscreen, unit), and the fields dialog over stored maps on SQLite (db) and on the
# PostgreSQL test server (pg).
vl_add_gtest(map_acfields_tests LABEL unit CLIENT
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/MapDlgACFieldsTest.cpp
            ${CMAKE_SOURCE_DIR}/tests/platform/ui/GuiTestEnvironment.cpp
    PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
target_compile_definitions(map_acfields_tests PRIVATE VL_SCREENS_DIR="${CMAKE_BINARY_DIR}/screens")

if(TARGET vlschema_lib)
    set(VL_MAP_ACFIELDS_DB_SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/MapDlgACFieldsDbTest.cpp
        ${CMAKE_SOURCE_DIR}/tests/core/DbLinkFixture.cpp ${CMAKE_SOURCE_DIR}/tests/core/SchemaProbe.cpp
        ${CMAKE_SOURCE_DIR}/tests/objmgr/ObManagerFixture.cpp
        ${CMAKE_SOURCE_DIR}/tests/platform/ui/GuiTestEnvironment.cpp)
    vl_add_gtest(map_acfields_db_tests LABEL db CLIENT SOURCES ${VL_MAP_ACFIELDS_DB_SOURCES}
        LIBS vlschema_lib vltest_map PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
    vl_add_gtest(map_acfields_pg_tests LABEL pg CLIENT SOURCES ${VL_MAP_ACFIELDS_DB_SOURCES}
        LIBS vlschema_lib vltest_map PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
    target_compile_definitions(map_acfields_db_tests PRIVATE VL_SCREENS_DIR="${CMAKE_BINARY_DIR}/screens")
    target_compile_definitions(map_acfields_pg_tests PRIVATE VL_SCREENS_DIR="${CMAKE_BINARY_DIR}/screens"
                               VL_DBLINK_POSTGRES=1)
endif()
