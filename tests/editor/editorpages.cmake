# Editors opened through the object manager on a stored system (SQLite), shown on the offscreen platform.
if(TARGET vlschema_lib)
    vl_add_gtest(editor_pages_db_tests LABEL db CLIENT
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/EditorPagesDbTest.cpp
        LIBS vltest_gui vlschema_lib
        PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
endif()
