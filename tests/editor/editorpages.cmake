# Editors opened through the object manager on a stored system (SQLite), shown on the offscreen platform, and
# a combo box filled from a stored object's child relation.
if(TARGET vlschema_lib)
    vl_add_gtest(editor_pages_db_tests LABEL db CLIENT
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/EditorPagesDbTest.cpp ${CMAKE_CURRENT_LIST_DIR}/CtlComboBoxFillDbTest.cpp
        LIBS vltest_gui vlschema_lib
        PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
endif()
