# The bases every dialog and wizard derives from (dialog, wizard, wizard page, context help, question),
# run on the offscreen platform.
vl_add_gtest(dialogbases_tests LABEL gui CLIENT
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/EDIDialogTest.cpp ${CMAKE_CURRENT_LIST_DIR}/EDIWizardTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/QuestionTest.cpp
    LIBS vltest_gui
    PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
