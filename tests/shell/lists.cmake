# List windows: the action table, list documents with their notices and stored state, the list frame and
# the column chooser (offscreen), list windows over a database fixture and in the running program.
vl_add_gtest(listdoc_tests LABEL unit CLIENT
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/ActionAvailabilityTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/ListDocNoticeTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/ListDocSectionTest.cpp)

vl_add_gtest(listwindow_tests LABEL gui CLIENT
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/ListWindowTest.cpp
    LIBS vltest_gui
    PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)

if(TARGET vlschema_lib)
    vl_add_gtest(builtin_listdocs_tests LABEL unit CLIENT
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/BuiltInListDocRowsTest.cpp LIBS vlschema_lib)

    set(VL_LISTDOC_DB_SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/ListDocDbFixture.cpp)
    vl_add_gtest(listdoc_db_tests LABEL db CLIENT
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/ListDocDbTest.cpp ${VL_LISTDOC_DB_SOURCES}
        LIBS vlschema_lib)

    # A list window over the database fixture, as the application opens it.
    vl_add_gtest(listwindow_db_tests LABEL gui CLIENT
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/ListWindowDbTest.cpp ${CMAKE_CURRENT_LIST_DIR}/ListWindowReadAgainTest.cpp
                ${VL_LISTDOC_DB_SOURCES}
        LIBS vltest_gui vlschema_lib vltest_db
        PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen
        # Reading a list again, also with the system on the PostgreSQL test server.
        ALSO_PG PG_FILTER "ListWindowDbTest.ReadingAgain*:ListWindowDbTest.BothColumns*")

    # The program on the embedded default that the schema tool makes.
    vl_add_gtest(listwindow_app_tests LABEL gui CLIENT
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/ListWindowAppTest.cpp
        LIBS vltest_gui vlschema_lib
        PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
endif()
