# The data transformation compile on SQLite (db) and on the PostgreSQL test server (pg): the compile model
# read from a stored map, the element walk and the image.
if(TARGET vlschema_lib)
    set(VL_MAP_COMPILE_DB_SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/MapCSCompileDbFixture.cpp
        ${CMAKE_CURRENT_LIST_DIR}/MapCSCompileDbTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/MapCSImageGoldenDbTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/MapCSGenATADbTest.cpp)
    vl_add_gtest(mapcompile_db_tests LABEL db CLIENT SOURCES ${VL_MAP_COMPILE_DB_SOURCES}
        LIBS vlschema_lib vltest_map vltest_standards vlcsdump_lib
        ALSO_PG)
endif()

# Maps compiled from the Mapping list window in the running program (gui).
if(TARGET vlschema_lib)
    vl_add_gtest(mapcompile_app_tests LABEL gui CLIENT
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/MapCompileAppTest.cpp
        LIBS vltest_gui vlschema_lib vltest_map vltest_standards vltest_dataformat
        PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 120)
endif()
