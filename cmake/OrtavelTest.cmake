# ortavel_add_test(<name> LABEL <unit|db|integration|gui> SOURCES ... [LIBS ...] [TIMEOUT s])
# One GoogleTest program registered as one CTest test with its label and time-out.
function(ortavel_add_test name)
    cmake_parse_arguments(T "" "LABEL;TIMEOUT" "SOURCES;LIBS" ${ARGN})
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 120)
    endif()
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE GTest::gtest GTest::gtest_main Qt6::Test ${T_LIBS})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES LABELS "${T_LABEL}" TIMEOUT ${T_TIMEOUT}
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ORTAVEL_SOURCE_DIR=${CMAKE_SOURCE_DIR};ORTAVEL_BIN_DIR=${CMAKE_BINARY_DIR}/bin")
endfunction()
