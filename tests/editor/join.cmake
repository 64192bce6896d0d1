# The join model behind detail grids: rows, sections and items over stored objects, and join tables.
vl_add_gtest(join_tests LABEL unit CLIENT
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/EDIJoinRowTest.cpp ${CMAKE_CURRENT_LIST_DIR}/JoinTableTest.cpp)

if(TARGET vlschema_lib)
    vl_add_gtest(join_db_tests LABEL db CLIENT
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/EDIJoinRowDbTest.cpp
        LIBS vlschema_lib)
endif()
