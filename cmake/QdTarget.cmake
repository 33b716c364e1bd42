# Shared compile settings: texts are Windows-1252 at run time, Qt never casts from or to 8-bit text
# implicitly, and warnings stay clean.
function(qd_setup_target target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -finput-charset=UTF-8 -fexec-charset=CP1252)
    # GCC 12 at -O3 reports std::string concatenations inlined from libstdc++ as overlapping or oversized
    # copies (false positives, fixed in GCC 13).
    target_compile_options(${target} PRIVATE
        $<$<AND:$<CXX_COMPILER_ID:GNU>,$<VERSION_LESS:$<CXX_COMPILER_VERSION>,13>,$<CONFIG:Release>>:-Wno-restrict -Wno-stringop-overflow -Wno-array-bounds>)
    target_compile_definitions(${target} PRIVATE QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII)
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    # __FILE__ (in assert and GoogleTest's messages) names a source relative to the tree, so that a clone
    # in another folder finds the unity batches in the compiler cache: a batch includes its sources by
    # absolute path, and ccache makes only the paths of the command line relative.
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU,Clang>:-fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=>)
    if(QD_UNITY_BUILD)
        set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 16)
        # In a unity build every source is an included file, so GCC takes a class of a source that holds
        # a member of that source's anonymous namespace for a header's class and warns.
        target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
    endif()
endfunction()

# Precompiled headers: the standard library and Qt only, never a header of this project (they change
# often, and every change would rebuild the whole library). They hold what most sources include: parsed
# once for the whole build instead of once per unity batch, which halves the parsing of a batch.
set(QD_PCH_HEADERS
    <algorithm> <array> <chrono> <cmath> <cstdint> <filesystem> <fstream> <functional> <map> <memory>
    <optional> <set> <sstream> <stdexcept> <string> <string_view> <unordered_map> <utility> <vector>
    <QtCore/QByteArray> <QtCore/QDir> <QtCore/QFile> <QtCore/QList> <QtCore/QString> <QtCore/QStringList>
    <QtCore/QVariant> <QtGui/QColor> <QtGui/QFont> <QtGui/QImage>)
# The window libraries and the window tests add the widgets most of their sources use.
set(QD_PCH_FENSTER
    <QtGui/QPainter> <QtWidgets/QApplication> <QtWidgets/QCheckBox> <QtWidgets/QComboBox> <QtWidgets/QDialog>
    <QtWidgets/QGridLayout> <QtWidgets/QHBoxLayout> <QtWidgets/QLabel> <QtWidgets/QLineEdit> <QtWidgets/QMenu>
    <QtWidgets/QPushButton> <QtWidgets/QToolButton> <QtWidgets/QVBoxLayout> <QtWidgets/QWidget>)

# One precompiled header serves every target of a kind (`art`: logic libraries, window libraries, logic
# tests, window tests), built by the first target of that kind, which the others reuse: the targets of a
# kind compile with the same options, and a header built once per target cost 10 to 20 s of processor
# time each, about a tenth of a cold build (docs/build-times.md).
function(qd_vorkompiliert target art)
    get_property(erster GLOBAL PROPERTY QD_PCH_${art})
    if(erster)
        target_precompile_headers(${target} REUSE_FROM ${erster})
    else()
        target_precompile_headers(${target} PRIVATE ${ARGN})
        set_property(GLOBAL PROPERTY QD_PCH_${art} ${target})
    endif()
endfunction()

# The sources of a folder and of its rooms, the subfolders that group a large folder by role (shell/start/,
# shell/fahrt/, ...): every .cpp and .h below the folder except those below its ui/ subfolder, whose window
# code goes into the matching _ui library. Returns absolute paths in `var`.
function(qd_ordner_quellen var dir)
    set(wurzel ${PROJECT_SOURCE_DIR}/${dir})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${wurzel} ${wurzel}/*.cpp ${wurzel}/*.h)
    list(FILTER found EXCLUDE REGEX "^ui/")
    list(TRANSFORM found PREPEND ${wurzel}/)
    set(${var} ${found} PARENT_SCOPE)
endfunction()

# A logic library is built from the sources in the given folders and their rooms (window code lives in
# their ui/ subfolders and goes into the matching _ui library).
function(qd_logic_library name)
    set(sources)
    foreach(dir ${ARGN})
        qd_ordner_quellen(found ${dir})
        list(APPEND sources ${found})
    endforeach()
    add_library(${name} STATIC ${sources})
    qd_setup_target(${name})
    qd_vorkompiliert(${name} LOGIK ${QD_PCH_HEADERS})
endfunction()

function(qd_ui_library name logic)
    set(sources)
    foreach(dir ${ARGN})
        qd_ordner_quellen(found ${dir}/ui)
        list(APPEND sources ${found})
    endforeach()
    add_library(${name} STATIC ${sources})
    qd_setup_target(${name})
    target_link_libraries(${name} PUBLIC ${logic} Qt6::Widgets)
    qd_vorkompiliert(${name} FENSTER ${QD_PCH_HEADERS} ${QD_PCH_FENSTER})
endfunction()

# One test executable per library, from the test sources of the given folders and their rooms (subdir
# "ui/" for the window tests, empty for the logic tests).
function(qd_test_executable name subdir libs)
    set(sources ${PROJECT_SOURCE_DIR}/tests/common/TestMain.cpp)
    foreach(dir ${ARGN})
        string(REGEX REPLACE "/$" "" ordner tests/${dir}/${subdir})
        qd_ordner_quellen(found ${ordner})
        list(APPEND sources ${found})
    endforeach()
    add_executable(${name} ${sources})
    qd_setup_target(${name})
    target_link_libraries(${name} PRIVATE ${libs} GTest::gtest GTest::gmock)
    if(subdir)
        # Not QtTest: its header tests which Qt libraries a program links (QT_NETWORK_LIB, from the shell
        # upwards), and the window tests differ in that.
        qd_vorkompiliert(${name} FENSTERTESTS ${QD_PCH_HEADERS} <QtCore/QTemporaryDir> <gtest/gtest.h>
            ${QD_PCH_FENSTER})
    else()
        qd_vorkompiliert(${name} TESTS ${QD_PCH_HEADERS} <QtCore/QTemporaryDir> <gtest/gtest.h>)
    endif()
    if(QD_SANITIZE)
        # The test sources at -O0 (after the -O1 of the whole sanitizer build, so it wins), the libraries
        # they test stay at -O1: optimising the long test functions of GoogleTest's macros is most of what
        # their unity batches cost, and the time a test runs is spent in the libraries
        # (docs/build-times.md). The sanitizers check both alike.
        target_compile_options(${name} PRIVATE -O0)
    endif()
    qd_test_suiten(${name})
endfunction()

# The suites that check the sources reading the machine's locale (tests/gebietsschema.txt), separated by
# commas: a group holding one of them is labelled "gebietsschema" as well.
function(qd_gebietsschema_suiten ergebnis)
    set(liste ${PROJECT_SOURCE_DIR}/tests/gebietsschema.txt)
    set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${liste})
    file(STRINGS ${liste} zeilen REGEX "^[^#].*:")
    set(suiten "")
    foreach(zeile IN LISTS zeilen)
        string(REGEX REPLACE "^[^:]*:" "" namen "${zeile}")
        separate_arguments(namen UNIX_COMMAND "${namen}")
        list(APPEND suiten ${namen})
    endforeach()
    list(JOIN suiten "," suiten)
    set(${ergebnis} "${suiten}" PARENT_SCOPE)
endfunction()

# The ctest tests of a test program, listed after every link by cmake/QdTestSuites.cmake: groups of
# consecutive GoogleTest suites of at least 30 cases, each group one process (<program>.<nn>, labelled with
# its suites' names, and "gebietsschema" when one of them checks a source reading the locale), every case
# still reported by name.
function(qd_test_suiten name)
    set(suiten ${CMAKE_CURRENT_BINARY_DIR}/${name}_suiten.cmake)
    qd_gebietsschema_suiten(gebietsschema)
    add_custom_command(TARGET ${name} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${name}> -DNAME=${name} -DOUTPUT=${suiten}
            -DENVIRONMENT=QT_QPA_PLATFORM=offscreen -DTIMEOUT=120 -DCASES=30 -DGEBIETSSCHEMA=${gebietsschema}
            -P ${PROJECT_SOURCE_DIR}/cmake/QdTestSuites.cmake
        BYPRODUCTS ${suiten}
        VERBATIM)
    # Until the program is built, ctest shows one failing test in place of its groups.
    set(einbinden ${CMAKE_CURRENT_BINARY_DIR}/${name}_einbinden.cmake)
    file(WRITE ${einbinden}
        "if(EXISTS \"${suiten}\")\n"
        "    include(\"${suiten}\")\n"
        "else()\n"
        "    add_test(${name}_NICHT_GEBAUT ${name}_NICHT_GEBAUT)\n"
        "endif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${einbinden})
endfunction()

# A higher subsystem: logic library qd_<folder> from the sources of <folder>/ and its rooms (depending on
# the given libraries) and, when <folder>/ui/ holds sources, qd_<folder>_ui. Folders without sources yet
# make no target.
set(QD_SUBSYSTEMS "" CACHE INTERNAL "")
function(qd_subsystem folder)
    qd_ordner_quellen(logic ${folder})
    list(FILTER logic INCLUDE REGEX "\\.cpp$")
    if(NOT logic)
        return()
    endif()
    qd_logic_library(qd_${folder} ${folder})
    target_link_libraries(qd_${folder} PUBLIC ${ARGN})
    set(uiDeps)
    foreach(dep ${ARGN})
        if(TARGET ${dep}_ui AND NOT ${dep}_ui IN_LIST QD_UI_UEBER_SHELL)
            list(APPEND uiDeps ${dep}_ui)
        endif()
    endforeach()
    qd_ordner_quellen(ui ${folder}/ui)
    list(FILTER ui INCLUDE REGEX "\\.cpp$")
    if(ui)
        qd_ui_library(qd_${folder}_ui qd_${folder} ${folder})
        target_link_libraries(qd_${folder}_ui PUBLIC ${uiDeps})
    endif()
    set(QD_SUBSYSTEMS ${QD_SUBSYSTEMS} ${folder} CACHE INTERNAL "")
endfunction()

# Paths of this build or tree that a target's code needs (programs, data folders): constants of one small
# generated source, never compiler definitions. A definition that holds a path differs in every clone and
# build folder, so the compiler cache would find none of the target's objects for a clone in another
# folder; this way only the one small source compiles again.
#   qd_pfade(target NAME value [NAME value ...])
# defines `extern const char NAME[]` for each pair, the value as UTF-8 (an operating-system string); the
# value may hold generator expressions ($<TARGET_FILE:...>).
function(qd_pfade target)
    set(inhalt "// Generated by CMake (qd_pfade in cmake/QdTarget.cmake): paths of this build and tree.\n")
    set(paare ${ARGN})
    while(paare)
        list(POP_FRONT paare name wert)
        string(APPEND inhalt "extern const char ${name}[];\nconst char ${name}[] = R\"qdpfad(${wert})qdpfad\";\n")
    endwhile()
    set(datei ${CMAKE_CURRENT_BINARY_DIR}/${target}_pfade.cpp)
    file(GENERATE OUTPUT ${datei} CONTENT "${inhalt}")
    target_sources(${target} PRIVATE ${datei})
    # On its own and without the precompiled header: a few constants compile in a moment. The paths stay
    # UTF-8 (the target's other sources compile narrow literals to Windows-1252).
    set_source_files_properties(${datei} PROPERTIES GENERATED ON SKIP_UNITY_BUILD_INCLUSION ON
        SKIP_PRECOMPILE_HEADERS ON COMPILE_OPTIONS -fexec-charset=UTF-8)
endfunction()

# The rooms of a folder, lowest first: the subfolders that group its sources by role. Its ui/ subfolder has
# the same rooms (the windows of a room mirror its logic), and the files directly in the folder stand above
# every room. A room includes only from its own room and the rooms below; the layer check
# (tools/schichtenpruefung.py) reads this call and refuses an include into a higher room, or a subfolder
# the order does not name. A window folder may be named on its own (qd_raeume(shell/ui ...)): then its rooms
# have an order and those of the logic folder above it have none. The build itself needs nothing of it: the
# libraries take in every room.
#   qd_raeume(folder room...)
function(qd_raeume folder)
    foreach(raum ${ARGN})
        if(NOT IS_DIRECTORY ${PROJECT_SOURCE_DIR}/${folder}/${raum} AND NOT IS_DIRECTORY ${PROJECT_SOURCE_DIR}/${folder}/ui/${raum})
            message(FATAL_ERROR "qd_raeume: ${folder}/${raum}/ gibt es nicht")
        endif()
    endforeach()
endfunction()
