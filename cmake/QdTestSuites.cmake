# Run after a test program is linked (cmake -P): asks the program for its GoogleTest cases
# (--gtest_list_tests) and writes its ctest tests into OUTPUT. Consecutive suites of the listing are run
# together until a group holds at least CASES cases:
#
#   <program>.<nn>   runs <program> --gtest_filter=<suite>.*:<suite>.*:...   labels: the suite names, and
#                    "gebietsschema" when one of them is named in GEBIETSSCHEMA
#
# Every case runs and GoogleTest prints each case's name and result, so a failing case fails its ctest and
# --output-on-failure shows which one; `ctest -L <suite>` runs the group holding a suite. A start of a test
# program costs about a second of processor time under the sanitizers (loading, their start-up, the leak
# check at exit), a few cases of a suite far less: a group of suites per process instead of a process per
# suite (or per case) spares those starts while ctest -j still spreads the groups over the cores. The number
# of cases is the test's COST, so that ctest -j starts the long groups first.
#
# Arguments (-D): PROGRAM (path of the test program), NAME (its name in ctest), OUTPUT (the file written),
# ENVIRONMENT (ctest's ENVIRONMENT property of every test), TIMEOUT (seconds the listing may take),
# CASES (cases a group reaches before the next suite starts a new one), GEBIETSSCHEMA (the suites checking
# sources that read the machine's locale, separated by commas: tests/gebietsschema.txt).
cmake_minimum_required(VERSION 3.25)
string(REPLACE "," ";" gebietsschema_suiten "${GEBIETSSCHEMA}")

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
set(inhalt "")
set(suite "")
set(faelle 0)
# The group being filled: its suites' filters and names, its cases; groups are numbered from 1.
set(gruppe_filter "")
set(gruppe_suiten "")
set(gruppe_faelle 0)
set(gruppe_nr 0)
macro(gruppe_abschliessen)
    if(gruppe_faelle GREATER 0)
        math(EXPR gruppe_nr "${gruppe_nr} + 1")
        string(LENGTH "${gruppe_nr}" stellen)
        set(nummer "${gruppe_nr}")
        if(stellen LESS 2)
            set(nummer "0${gruppe_nr}")
        endif()
        string(JOIN ":" filter ${gruppe_filter})
        set(labels ${gruppe_suiten})
        foreach(s IN LISTS gruppe_suiten)
            if(s IN_LIST gebietsschema_suiten)
                list(APPEND labels gebietsschema)
                break()
            endif()
        endforeach()
        string(APPEND inhalt
            "add_test([==[${NAME}.${nummer}]==] [==[${PROGRAM}]==] [==[--gtest_filter=${filter}]==])\n"
            "set_tests_properties([==[${NAME}.${nummer}]==] PROPERTIES COST ${gruppe_faelle}"
            " LABELS [==[${labels}]==] ENVIRONMENT [==[${ENVIRONMENT}]==])\n")
    endif()
    set(gruppe_filter "")
    set(gruppe_suiten "")
    set(gruppe_faelle 0)
endmacro()
macro(suite_abschliessen)
    if(NOT suite STREQUAL "" AND faelle GREATER 0)
        list(APPEND gruppe_filter "${suite}.*")
        list(APPEND gruppe_suiten "${suite}")
        math(EXPR gruppe_faelle "${gruppe_faelle} + ${faelle}")
        if(gruppe_faelle GREATER_EQUAL CASES)
            gruppe_abschliessen()
        endif()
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
gruppe_abschliessen()
file(WRITE "${OUTPUT}" "${inhalt}")
