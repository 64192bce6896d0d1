# The control-string object kinds on SQLite (db) and on the PostgreSQL test server (pg): delete with its
# map's compile mark, and the kinds' answers; the data-format control string compiled into its rows and
# read back through the decoder.
if(TARGET vlschema_lib)
    set(VL_CONTROL_STRING_DB_SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/ControlStringDbTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ADFControlStringFixture.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ADFControlStringDbTest.cpp)
    vl_add_gtest(controlstring_db_tests LABEL db CLIENT SOURCES ${VL_CONTROL_STRING_DB_SOURCES}
        LIBS vlschema_lib vltest_dataformat vlcsdump_lib
        ALSO_PG)
endif()

# A map's control string deleted from its list window in the running program (gui); a data format
# compiled on the running program's system and read back through the decoder.
if(TARGET vlschema_lib)
    vl_add_gtest(controlstring_app_tests LABEL gui CLIENT
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/ControlStringListAppTest.cpp
                ${CMAKE_CURRENT_LIST_DIR}/ADFControlStringAppTest.cpp
                ${CMAKE_CURRENT_LIST_DIR}/ADFControlStringFixture.cpp
        LIBS vltest_gui vlschema_lib vltest_dataformat vlcsdump_lib
        PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 120)
endif()
