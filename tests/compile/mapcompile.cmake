# The data transformation compile on SQLite (db) and on the PostgreSQL test server (pg): the compile model
# read from a stored map, the element walk and the image.
if(TARGET vlschema_lib)
    set(VL_MAP_COMPILE_DB_SOURCES
        ${CMAKE_SOURCE_DIR}/tests/core/DbLinkFixture.cpp
        ${CMAKE_SOURCE_DIR}/tests/core/SchemaProbe.cpp
        ${CMAKE_SOURCE_DIR}/tests/dataformat/DataFormatDbFixture.cpp
        ${CMAKE_CURRENT_LIST_DIR}/MapCSCompileDbFixture.cpp
        ${CMAKE_CURRENT_LIST_DIR}/MapCSCompileDbTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/MapCSImageGoldenDbTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/MapCSGenATADbTest.cpp)
    vl_add_gtest(mapcompile_db_tests LABEL db CLIENT SOURCES ${VL_MAP_COMPILE_DB_SOURCES}
        LIBS vlschema_lib vltest_map vltest_standards vlcsdump_lib)
    vl_add_gtest(mapcompile_pg_tests LABEL pg CLIENT SOURCES ${VL_MAP_COMPILE_DB_SOURCES}
        LIBS vlschema_lib vltest_map vltest_standards vlcsdump_lib)
    target_compile_definitions(mapcompile_pg_tests PRIVATE VL_DBLINK_POSTGRES=1)
endif()

# Maps compiled from the Mapping list window in the running program (gui).
if(TARGET vlschema_lib)
    vl_add_gtest(mapcompile_app_tests LABEL gui CLIENT
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/MapCompileAppTest.cpp
                ${CMAKE_CURRENT_LIST_DIR}/maploader/MapLoaderFixture.cpp
                ${CMAKE_SOURCE_DIR}/tests/dataformat/DataFormatAppSupport.cpp
                ${CMAKE_SOURCE_DIR}/tests/platform/ui/GuiTestEnvironment.cpp
                ${CMAKE_SOURCE_DIR}/tests/core/SchemaProbe.cpp
        LIBS vlschema_lib vltest_map vltest_standards vltest_dataformat
        PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 120)
    target_compile_definitions(mapcompile_app_tests PRIVATE VL_SCREENS_DIR="${CMAKE_BINARY_DIR}/screens")
endif()
