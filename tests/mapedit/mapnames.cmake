# Copy Map, and a global variable's page and its rename and copy dialog, on SQLite (db) and on the PostgreSQL
# test server (pg), offscreen.
if(TARGET vlschema_lib)
    set(VL_MAP_NAMES_SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/MapCopyDlgTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/MapGlobalVariableTest.cpp
        ${CMAKE_SOURCE_DIR}/tests/core/DbLinkFixture.cpp ${CMAKE_SOURCE_DIR}/tests/core/SchemaProbe.cpp
        ${CMAKE_SOURCE_DIR}/tests/objmgr/ObManagerFixture.cpp
        ${CMAKE_SOURCE_DIR}/tests/platform/ui/GuiTestEnvironment.cpp)
    vl_add_gtest(map_names_db_tests LABEL db CLIENT SOURCES ${VL_MAP_NAMES_SOURCES}
        LIBS vlschema_lib vltest_map vltest_partner PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
    vl_add_gtest(map_names_pg_tests LABEL pg CLIENT SOURCES ${VL_MAP_NAMES_SOURCES}
        LIBS vlschema_lib vltest_map vltest_partner PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
    target_compile_definitions(map_names_pg_tests PRIVATE VL_DBLINK_POSTGRES=1)
    foreach(target map_names_db_tests map_names_pg_tests)
        target_compile_definitions(${target} PRIVATE VL_SCREENS_DIR="${CMAKE_BINARY_DIR}/screens")
    endforeach()
endif()

# The same from the list windows of the running program, on the embedded default.
if(TARGET vlschema_lib)
    vl_add_gtest(map_names_app_tests LABEL gui CLIENT
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/MapNamesAppTest.cpp
                ${CMAKE_SOURCE_DIR}/tests/dataformat/DataFormatAppSupport.cpp
                ${CMAKE_SOURCE_DIR}/tests/platform/ui/GuiTestEnvironment.cpp
                ${CMAKE_SOURCE_DIR}/tests/core/SchemaProbe.cpp
        LIBS vlschema_lib vltest_map vltest_partner
        PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 120)
    target_compile_definitions(map_names_app_tests PRIVATE VL_SCREENS_DIR="${CMAKE_BINARY_DIR}/screens")
endif()
