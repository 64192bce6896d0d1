# The map model in memory: nodes, references, the display form of commands, and the map kinds' registry
# rows (unit).
vl_add_gtest(mapedit_tests LABEL unit SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/MapNodeTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MapNamedRefDocListTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MapDisplayFormTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MapRegistryTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MapDetailsTextsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MapDetailsDropRuleTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MapTabPageDetailsStateTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MapQualOccurrenceProposalTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MapElementEditorRulesTest.cpp
    LIBS vlmapedit)

# Maps loaded, merged and saved on SQLite (db) and on the PostgreSQL test server (pg).
if(TARGET vlschema_lib)
    set(VL_MAPEDIT_DB_SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/MapDetailDocDbTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/MapObjectsDbTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/MapDetailChecksDbTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/MapPrintDetailDbTest.cpp)
    vl_add_gtest(mapedit_db_tests LABEL db CLIENT SOURCES ${VL_MAPEDIT_DB_SOURCES}
        LIBS vlschema_lib vltest_map vltest_partner
        ALSO_PG)
endif()

# Maps loaded, edited and saved in the running program through its object manager, on the embedded default;
# maps and global variables renamed, deleted, listed, previewed and compiled from their list windows; maps
# changed on their General page and saved.
if(TARGET vlschema_lib)
    vl_add_gtest(mapedit_app_tests LABEL db CLIENT
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/MapDetailDocAppTest.cpp
                ${CMAKE_CURRENT_LIST_DIR}/MapListAppTest.cpp
                ${CMAKE_CURRENT_LIST_DIR}/MapGeneralPagesAppTest.cpp
        LIBS vltest_gui vlschema_lib vltest_map vltest_partner
        PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 120)
endif()

# The General pages of the map editors and the Details page of send and receive maps on a stored system,
# offscreen: SQLite (db) and PostgreSQL (pg).
if(TARGET vlschema_lib)
    set(VL_MAP_PAGES_SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/MapGeneralPagesTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/MapTabPageDetailsDbTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/MapDetailsQualifyingDbTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/MapDetailsElementsDbTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/MapDetailsDraggingDbTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/MapDetailsMouseDbTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/MapQualDialogsDbTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/MapQualDialogsFromPageDbTest.cpp)
    vl_add_gtest(map_pages_db_tests LABEL db CLIENT SOURCES ${VL_MAP_PAGES_SOURCES}
        LIBS vltest_gui vlschema_lib vltest_map PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen
        ALSO_PG)
endif()
