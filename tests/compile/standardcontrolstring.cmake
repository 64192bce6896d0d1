# The standard loader and the standard and envelope control-string compiles on SQLite (db) and on the
# PostgreSQL test server (pg).
if(TARGET vlschema_lib)
    set(VL_STANDARD_CS_DB_SOURCES
        ${CMAKE_SOURCE_DIR}/tests/core/DbLinkFixture.cpp
        ${CMAKE_SOURCE_DIR}/tests/core/SchemaProbe.cpp
        ${CMAKE_SOURCE_DIR}/tests/standards/StandardsDbFixture.cpp
        ${CMAKE_CURRENT_LIST_DIR}/StandardControlStringFixture.cpp
        ${CMAKE_CURRENT_LIST_DIR}/StandardLoaderDbTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/EnvelopeControlStringDbTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/StandardControlStringDbTest.cpp)
    vl_add_gtest(standardcs_db_tests LABEL db CLIENT SOURCES ${VL_STANDARD_CS_DB_SOURCES}
        LIBS vlschema_lib vltest_standards vlcsdump_lib)
    vl_add_gtest(standardcs_pg_tests LABEL pg CLIENT SOURCES ${VL_STANDARD_CS_DB_SOURCES}
        LIBS vlschema_lib vltest_standards vlcsdump_lib)
    target_compile_definitions(standardcs_pg_tests PRIVATE VL_DBLINK_POSTGRES=1)
endif()

# The envelope compile from the envelope standards' list in the running program (gui).
if(TARGET vlschema_lib)
    vl_add_gtest(standardcs_app_tests LABEL gui CLIENT
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/EnvelopeCompileAppTest.cpp
                ${CMAKE_CURRENT_LIST_DIR}/StandardControlStringFixture.cpp
                ${CMAKE_SOURCE_DIR}/tests/platform/ui/GuiTestEnvironment.cpp
                ${CMAKE_SOURCE_DIR}/tests/core/SchemaProbe.cpp
        LIBS vlschema_lib vltest_standards
        PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 120)
    target_compile_definitions(standardcs_app_tests PRIVATE VL_SCREENS_DIR="${CMAKE_BINARY_DIR}/screens")
endif()
