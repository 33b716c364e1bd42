# Run after a test program is linked (cmake -P): asks the program for its GoogleTest cases
# (--gtest_list_tests) and writes one ctest test per test suite into OUTPUT:
#
#   <program>.<suite>   runs <program> --gtest_filter=<suite>.*
#
# Every case of the suite runs in that one process and GoogleTest prints each case's name and result, so
# a failing case fails its ctest and --output-on-failure shows which one. One process per suite instead of
# one per case spares the start of Qt (and under the sanitizers their start-up and the leak check at exit)
# for every case. The number of cases is the test's COST, so that ctest -j starts the long suites first.
#
# Arguments (-D): PROGRAM (path of the test program), NAME (its name in ctest), OUTPUT (the file written),
# ENVIRONMENT (ctest's ENVIRONMENT property of every test), TIMEOUT (seconds the listing may take).
cmake_minimum_required(VERSION 3.25)

execute_process(
    COMMAND "${PROGRAM}" --gtest_list_tests
    OUTPUT_VARIABLE liste
    ERROR_VARIABLE fehler
    RESULT_VARIABLE status
    TIMEOUT ${TIMEOUT})
if(NOT status EQUAL 0)
    file(REMOVE "${OUTPUT}")
    message(FATAL_ERROR "${PROGRAM} --gtest_list_tests endete mit ${status}:\n${liste}\n${fehler}")
endif()

# The listing: a suite line ("Suite." or "Prefix/Suite/0.  # TypeParam = ..."), then its cases, each
# indented by two blanks. The comments after the names (parameter values, which may hold any character,
# semicolons and brackets too) go first, so that only names are left to split into lines.
string(REGEX REPLACE "  #[^\n]*" "" liste "${liste}")
string(REPLACE "\n" ";" zeilen "${liste}")
set(suiten "")
set(anzahl_name "")
set(inhalt "")
set(suite "")
set(faelle 0)
macro(suite_abschliessen)
    if(NOT suite STREQUAL "" AND faelle GREATER 0)
        string(APPEND inhalt
            "add_test([==[${NAME}.${suite}]==] [==[${PROGRAM}]==] [==[--gtest_filter=${suite}.*]==])\n"
            "set_tests_properties([==[${NAME}.${suite}]==] PROPERTIES COST ${faelle} ENVIRONMENT [==[${ENVIRONMENT}]==])\n")
    endif()
endmacro()
foreach(zeile IN LISTS zeilen)
    if(zeile MATCHES "^  ")
        # A case; a disabled one is not run by the filter.
        if(NOT zeile MATCHES "^  DISABLED_")
            math(EXPR faelle "${faelle} + 1")
        endif()
    elseif(zeile MATCHES "^([^ #]+)\\.")
        suite_abschliessen()
        set(suite "${CMAKE_MATCH_1}")
        set(faelle 0)
        if(suite MATCHES "^DISABLED_|/DISABLED_")
            set(suite "")
        endif()
    endif()
endforeach()
suite_abschliessen()
file(WRITE "${OUTPUT}" "${inhalt}")
