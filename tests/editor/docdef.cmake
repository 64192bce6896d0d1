# The document-definition model and the rules of its trees and panes (unit), the definition list on a stored
# code list (SQLite), and the trees and panes on the offscreen platform.
vl_add_gtest(docdef_unit_tests LABEL unit CLIENT
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/DocumentDetailTest.cpp ${CMAKE_CURRENT_LIST_DIR}/DocDefRulesTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/DocDefTestSupport.cpp)

if(TARGET vlschema_lib)
    vl_add_gtest(docdef_db_tests LABEL db CLIENT
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/DocumentListDbTest.cpp
        LIBS vlschema_lib)
endif()

vl_add_gtest(docdef_gui_tests LABEL gui CLIENT
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/DocDefTreeCtlTest.cpp ${CMAKE_CURRENT_LIST_DIR}/DocDefPaneTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/DocDefTestSupport.cpp
    LIBS vltest_gui
    PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
