# A stored query run into a tree window (on SQLite, with the tree on the offscreen platform).
if(TARGET vlschema_lib)
    vl_add_gtest(query_tree_db_tests LABEL db CLIENT
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/QueryExecuteTreeTest.cpp
        LIBS vltest_gui vlschema_lib
        PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
endif()
