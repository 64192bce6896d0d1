# The mapping command editor and the qualifications of the command tree in the running program on the
# embedded default (offscreen): written, dragged into, qualified, saved and opened again.
if(TARGET vlschema_lib)
    vl_add_gtest(map_cmd_editor_app_tests LABEL gui CLIENT
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/MapCommandEditorAppTest.cpp
        LIBS vltest_gui vlschema_lib vltest_map vltest_partner
        PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 120)
endif()
