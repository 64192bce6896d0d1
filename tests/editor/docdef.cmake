# The document-definition model and the rules of its trees and panes (unit), the definition list on a stored
# code list (SQLite), and the trees and panes on the offscreen platform.
vl_add_gtest(docdef_unit_tests LABEL unit CLIENT
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/DocumentDetailTest.cpp ${CMAKE_CURRENT_LIST_DIR}/DocDefRulesTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/DocDefTestSupport.cpp)
