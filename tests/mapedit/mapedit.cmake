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
        ${CMAKE_SOURCE_DIR}/tests/core/DbLinkFixture.cpp
        ${CMAKE_SOURCE_DIR}/tests/core/SchemaProbe.cpp
        ${CMAKE_SOURCE_DIR}/tests/dataformat/DataFormatDbFixture.cpp
        ${CMAKE_CURRENT_LIST_DIR}/MapDetailDocDbTest.cpp
        ${CMAKE_SOURCE_DIR}/tests/objmgr/QueryDbFixture.cpp
        ${CMAKE_CURRENT_LIST_DIR}/MapObjectsDbTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/MapDetailChecksDbTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/MapPrintDetailDbTest.cpp)
    vl_add_gtest(mapedit_db_tests LABEL db CLIENT SOURCES ${VL_MAPEDIT_DB_SOURCES}
        LIBS vlschema_lib vltest_map vltest_partner)
    vl_add_gtest(mapedit_pg_tests LABEL pg CLIENT SOURCES ${VL_MAPEDIT_DB_SOURCES}
        LIBS vlschema_lib vltest_map vltest_partner)
    target_compile_definitions(mapedit_db_tests PRIVATE VL_SCREENS_DIR="${CMAKE_BINARY_DIR}/screens")
    target_compile_definitions(mapedit_pg_tests PRIVATE VL_DBLINK_POSTGRES=1
        VL_SCREENS_DIR="${CMAKE_BINARY_DIR}/screens")
endif()

# Maps loaded, edited and saved in the running program through its object manager, on the embedded default;
# maps and global variables renamed, deleted, listed, previewed and compiled from their list windows; maps
# changed on their General page and saved.
if(TARGET vlschema_lib)
    vl_add_gtest(mapedit_app_tests LABEL db CLIENT
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/MapDetailDocAppTest.cpp
                ${CMAKE_CURRENT_LIST_DIR}/MapListAppTest.cpp
                ${CMAKE_CURRENT_LIST_DIR}/MapGeneralPagesAppTest.cpp
                ${CMAKE_SOURCE_DIR}/tests/dataformat/DataFormatAppSupport.cpp
                ${CMAKE_SOURCE_DIR}/tests/platform/ui/GuiTestEnvironment.cpp
                ${CMAKE_SOURCE_DIR}/tests/core/SchemaProbe.cpp
        LIBS vlschema_lib vltest_map vltest_partner
        PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 120)
    target_compile_definitions(mapedit_app_tests PRIVATE VL_SCREENS_DIR="${CMAKE_BINARY_DIR}/screens")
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
        ${CMAKE_CURRENT_LIST_DIR}/MapQualDialogsFromPageDbTest.cpp
        ${CMAKE_SOURCE_DIR}/tests/core/DbLinkFixture.cpp ${CMAKE_SOURCE_DIR}/tests/core/SchemaProbe.cpp
        ${CMAKE_SOURCE_DIR}/tests/objmgr/ObManagerFixture.cpp
        ${CMAKE_SOURCE_DIR}/tests/platform/ui/GuiTestEnvironment.cpp)
    vl_add_gtest(map_pages_db_tests LABEL db CLIENT SOURCES ${VL_MAP_PAGES_SOURCES}
        LIBS vlschema_lib vltest_map PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
    vl_add_gtest(map_pages_pg_tests LABEL pg CLIENT SOURCES ${VL_MAP_PAGES_SOURCES}
        LIBS vlschema_lib vltest_map PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
    target_compile_definitions(map_pages_db_tests PRIVATE VL_SCREENS_DIR="${CMAKE_BINARY_DIR}/screens")
    target_compile_definitions(map_pages_pg_tests PRIVATE VL_SCREENS_DIR="${CMAKE_BINARY_DIR}/screens"
                               VL_DBLINK_POSTGRES=1)
endif()
