# The tree control: node records and images (unit), and on the offscreen platform the tree window with its
# insert modes, marks, keys and the messages its parent receives.
vl_add_gtest(treenode_tests LABEL unit CLIENT
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/TreeNodeInfoTest.cpp ${CMAKE_CURRENT_LIST_DIR}/TreeNodeIndexTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/TreeColumnsTest.cpp)

vl_add_gtest(tree_tests LABEL gui CLIENT
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/TreeTest.cpp
    LIBS vltest_gui
    PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
