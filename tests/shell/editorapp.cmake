# An object editor opened from its list window in the program on the embedded default.
if(TARGET vlschema_lib)
    vl_add_gtest(editor_app_tests LABEL gui CLIENT
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/EditorFromListAppTest.cpp
        LIBS vltest_gui vlschema_lib
        PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 120)
endif()
