vl_add_gtest(registry_tests LABEL unit CLIENT SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/TableRegistryTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ObjectRegistryTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ColumnExitsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ObjectFactoryTest.cpp)

# The element classes of document definitions; a program of their own, since one test makes allocations
# fail.
vl_add_gtest(element_tests LABEL unit CLIENT SOURCES ${CMAKE_CURRENT_LIST_DIR}/ElementTest.cpp)
