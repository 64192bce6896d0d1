# The standard loader and the standard and envelope control-string compiles on SQLite (db) and on the
# PostgreSQL test server (pg).
if(TARGET vlschema_lib)
    set(VL_STANDARD_CS_DB_SOURCES
        ${CMAKE_SOURCE_DIR}/tests/standards/StandardsDbFixture.cpp
        ${CMAKE_CURRENT_LIST_DIR}/StandardLoaderDbTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/EnvelopeControlStringDbTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/StandardControlStringDbTest.cpp)
    vl_add_gtest(standardcs_db_tests LABEL db CLIENT SOURCES ${VL_STANDARD_CS_DB_SOURCES}
        LIBS vlschema_lib vltest_standards vlcsdump_lib
        ALSO_PG)
endif()

# The envelope compile from the envelope standards' list in the running program (gui).
if(TARGET vlschema_lib)
    vl_add_gtest(standardcs_app_tests LABEL gui CLIENT
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/EnvelopeCompileAppTest.cpp
        LIBS vltest_gui vlschema_lib vltest_standards
        PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 120)
endif()
