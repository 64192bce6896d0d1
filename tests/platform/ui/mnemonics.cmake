# Dialog and page mnemonics typed as a keyboard types them, in a small MDI application (offscreen).
vl_add_gtest(ui_mnemonic_tests LABEL gui
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/DialogMnemonicsTest.cpp ${CMAKE_CURRENT_LIST_DIR}/MdiTestResources.cpp
            ${CMAKE_CURRENT_LIST_DIR}/GuiTestEnvironment.cpp
    LIBS vlui
    PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
target_compile_definitions(ui_mnemonic_tests PRIVATE VL_SCREENS_DIR="${CMAKE_BINARY_DIR}/screens")
