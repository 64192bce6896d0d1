# The grid windows of detail pages and list pages, on the offscreen platform: the edit grid over a join
# table with its page, and the list grid filled by a query run.
vl_add_gtest(edit_grid_tests LABEL gui CLIENT
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/EditGridTest.cpp
    LIBS vltest_gui
    PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)

vl_add_gtest(list_grid_tests LABEL gui CLIENT
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/ListGridTest.cpp ${CMAKE_CURRENT_LIST_DIR}/ListGridHost.cpp
    LIBS vltest_gui
    PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)

if(TARGET vlschema_lib)
    vl_add_gtest(list_grid_db_tests LABEL db CLIENT
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/ListGridDbTest.cpp ${CMAKE_CURRENT_LIST_DIR}/ListGridHost.cpp
        LIBS vltest_gui vlschema_lib
        PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
endif()
