# Drawing on windows and pictures: device contexts, paint cycles, bitmap and icon resources.
vl_add_gtest(paint_tests LABEL gui
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/PaintTest.cpp ${CMAKE_CURRENT_LIST_DIR}/GuiTestEnvironment.cpp
    LIBS vlui
    PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
target_compile_definitions(paint_tests PRIVATE VL_SCREENS_DIR="${CMAKE_BINARY_DIR}/screens")
