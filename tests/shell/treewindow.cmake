# Tree windows: a database tree over a database fixture (offscreen), and the program opening a database
# tree from its main frame and an import file's tree from its command, on the embedded default.
if(TARGET vlschema_lib)
    vl_add_gtest(treewindow_db_tests LABEL gui CLIENT
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/TreeWindowDbTest.cpp ${VL_LISTDOC_DB_SOURCES}
        LIBS vltest_gui vlschema_lib vltest_db
        PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)

    vl_add_gtest(treewindow_app_tests LABEL gui CLIENT
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/TreeWindowAppTest.cpp
                ${CMAKE_CURRENT_LIST_DIR}/ImportFileTreeAppTest.cpp
        LIBS vltest_gui vlschema_lib
        PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen ${VL_FILL_FREED_MEMORY})
endif()
