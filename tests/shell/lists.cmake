# List windows: the action table, list documents with their notices and stored state, the list frame and
# the column chooser (offscreen), list windows over a database fixture and in the running program.
vl_add_gtest(listdoc_tests LABEL unit CLIENT
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/ActionAvailabilityTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/ListDocNoticeTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/ListDocSectionTest.cpp)

vl_add_gtest(listwindow_tests LABEL gui CLIENT
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/ListWindowTest.cpp
            ${CMAKE_SOURCE_DIR}/tests/platform/ui/GuiTestEnvironment.cpp
    PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
target_compile_definitions(listwindow_tests PRIVATE VL_SCREENS_DIR="${CMAKE_BINARY_DIR}/screens")

if(TARGET vlschema_lib)
    vl_add_gtest(builtin_listdocs_tests LABEL unit CLIENT
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/BuiltInListDocRowsTest.cpp LIBS vlschema_lib)

    set(VL_LISTDOC_DB_SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/ListDocDbFixture.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ConfigDbFixture.cpp
        ${CMAKE_SOURCE_DIR}/tests/core/DbLinkFixture.cpp
        ${CMAKE_SOURCE_DIR}/tests/core/SchemaProbe.cpp)
    vl_add_gtest(listdoc_db_tests LABEL db CLIENT
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/ListDocDbTest.cpp ${VL_LISTDOC_DB_SOURCES}
        LIBS vlschema_lib)

    # A list window over the database fixture, as the application opens it.
    vl_add_gtest(listwindow_db_tests LABEL gui CLIENT
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/ListWindowDbTest.cpp ${CMAKE_CURRENT_LIST_DIR}/ListWindowReadAgainTest.cpp
                ${VL_LISTDOC_DB_SOURCES} ${CMAKE_SOURCE_DIR}/tests/platform/ui/GuiTestEnvironment.cpp
        LIBS vlschema_lib vltest_db
        PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
    target_compile_definitions(listwindow_db_tests PRIVATE VL_SCREENS_DIR="${CMAKE_BINARY_DIR}/screens")
    # Reading a list again, with the system on the PostgreSQL test server.
    vl_add_gtest(listwindow_pg_tests LABEL pg CLIENT
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/ListWindowReadAgainTest.cpp ${VL_LISTDOC_DB_SOURCES}
                ${CMAKE_SOURCE_DIR}/tests/platform/ui/GuiTestEnvironment.cpp
        LIBS vlschema_lib
        PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
    target_compile_definitions(listwindow_pg_tests PRIVATE VL_DBLINK_POSTGRES=1
        VL_SCREENS_DIR="${CMAKE_BINARY_DIR}/screens")

    # The program on the embedded default that the schema tool makes.
    vl_add_gtest(listwindow_app_tests LABEL gui CLIENT
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/ListWindowAppTest.cpp
                ${CMAKE_SOURCE_DIR}/tests/platform/ui/GuiTestEnvironment.cpp
        LIBS vlschema_lib
        PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
    target_compile_definitions(listwindow_app_tests PRIVATE VL_SCREENS_DIR="${CMAKE_BINARY_DIR}/screens")
endif()
