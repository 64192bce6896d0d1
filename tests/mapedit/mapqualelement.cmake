# The element qualification dialogs of send and receive maps: their button states, placement and the
# dialogs over elements in memory (offscreen, unit), and over stored maps with code lists on SQLite (db) and
# on the PostgreSQL test server (pg).
vl_add_gtest(map_qualelement_tests LABEL unit CLIENT
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/MapDlgQualElementTest.cpp
            ${CMAKE_SOURCE_DIR}/tests/platform/ui/GuiTestEnvironment.cpp
    PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
target_compile_definitions(map_qualelement_tests PRIVATE VL_SCREENS_DIR="${CMAKE_BINARY_DIR}/screens")
