# Shared build helpers for every subsystem, test and benchmark.

# Warnings for our own code; third-party headers come in as SYSTEM includes.
function(velto_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
    if(CMAKE_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        # In a unity batch every source is an included file, where GCC takes a class of
        # the source's own that holds a type of its anonymous namespace for a header's.
        target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
    if(VELTO_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
        # GCC 12 at -O2/-O3 reports these through std::string and std::optional inlining
        # where nothing is wrong (GCC bugs 105329 and 80635); they stay warnings.
        if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
            target_compile_options(${target} PRIVATE -Wno-error=restrict -Wno-error=maybe-uninitialized)
        endif()
    endif()
endfunction()

# The dynamic loader looks every symbol a library needs up in the program's libraries in
# the order the program names them, and nearly all of them live in Qt Core, Gui, Qml and
# Quick or in the C and C++ runtimes, which the link would name after some twenty others.
# Naming those first cuts the loader's work before main() by about a seventh (and that of
# every plugin loaded later). For the application and the benchmark that starts it.
function(velto_link_hot_libraries_first target)
    if(NOT CMAKE_SYSTEM_NAME STREQUAL "Linux")
        return()
    endif()
    target_link_options(${target} PRIVATE
        "LINKER:--push-state,--no-as-needed"
        "$<TARGET_LINKER_FILE:Qt6::Core>" -lstdc++ -l:libc.so.6 "$<TARGET_LINKER_FILE:Qt6::Gui>"
        "$<TARGET_LINKER_FILE:Qt6::Qml>" "$<TARGET_LINKER_FILE:Qt6::Quick>"
        "LINKER:--pop-state")
endfunction()

# velto_add_test(<name> SOURCES <files...> [LIBS <targets...>] [TIMEOUT <s>])
# One Qt Test class per test file (<name>.cpp), run headless with a fixed time zone. The
# tests of one folder of tests/ compile into one program (velto_add_test_program), in unity
# batches, with every library any of them names (and VELTO_TEST_LIBS, the folder's own);
# <name> in the build folder is a link to the program that runs this test alone, in a
# process of its own. What a test's folder adds for it afterwards (include folders,
# definitions, dependencies) goes on the interface library <name>, which the program takes.
function(velto_add_test name)
    cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 120)
    endif()
    if(NOT VELTO_TEST_PROGRAM)
        message(FATAL_ERROR "velto_add_test(${name}): the folder has no test program")
    endif()
    set(sources)
    foreach(source ${ARG_SOURCES})
        get_filename_component(source ${source} ABSOLUTE)
        list(APPEND sources ${source})
    endforeach()
    set(test_file ${sources})
    list(FILTER test_file INCLUDE REGEX "/${name}\\.cpp$")
    if(NOT test_file)
        # The program finds a test by its file's name.
        message(FATAL_ERROR "velto_add_test(${name}): ${name}.cpp is not among its sources")
    endif()
    add_library(${name} INTERFACE)
    set_property(GLOBAL APPEND PROPERTY VELTO_TESTS_${VELTO_TEST_PROGRAM} ${name})
    set_property(GLOBAL APPEND PROPERTY VELTO_TEST_SOURCES_${VELTO_TEST_PROGRAM} ${sources})
    set_property(GLOBAL APPEND PROPERTY VELTO_TEST_LIBS_${VELTO_TEST_PROGRAM} ${VELTO_TEST_LIBS} ${ARG_LIBS})
    set(link ${CMAKE_CURRENT_BINARY_DIR}/${name})
    set_property(GLOBAL APPEND PROPERTY VELTO_TEST_LINKS_${VELTO_TEST_PROGRAM} ${link})
    add_test(NAME ${name} COMMAND ${link})
    set_tests_properties(${name} PROPERTIES
        TIMEOUT ${ARG_TIMEOUT}
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TZ=UTC;LC_ALL=C.UTF-8;QML_IMPORT_PATH=${CMAKE_BINARY_DIR}/qml;QT_QUICK_CONTROLS_STYLE=Material")
endfunction()

# velto_add_test_program(<program>)
# The program of the tests added under VELTO_TEST_PROGRAM <program>, and each test's link
# to it. Its test files compile in unity batches, so the Qt, Qt Test and JSON headers and
# their templates are compiled once a batch: a test file's helpers sit in an anonymous
# namespace with names no other test file of the folder uses.
function(velto_add_test_program program)
    get_property(tests GLOBAL PROPERTY VELTO_TESTS_${program})
    if(NOT tests)
        return()
    endif()
    get_property(sources GLOBAL PROPERTY VELTO_TEST_SOURCES_${program})
    get_property(libs GLOBAL PROPERTY VELTO_TEST_LIBS_${program})
    get_property(links GLOBAL PROPERTY VELTO_TEST_LINKS_${program})
    list(REMOVE_DUPLICATES sources)
    list(REMOVE_DUPLICATES libs)
    set(main ${PROJECT_SOURCE_DIR}/tests/support/test_main.cpp)
    qt_add_executable(${program} ${main} ${sources})
    set_source_files_properties(${main} TARGET_DIRECTORY ${program} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    set_target_properties(${program} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
    target_link_libraries(${program} PRIVATE Qt6::Test velto_test_support ${libs} ${tests})
    velto_warnings(${program})
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_compile_options(${program} PRIVATE -Wno-subobject-linkage)
    endif()
    foreach(link ${links})
        add_custom_command(TARGET ${program} POST_BUILD
            COMMAND ${CMAKE_COMMAND} -E rm -f ${link}
            COMMAND ${CMAKE_COMMAND} -E create_symlink $<TARGET_FILE:${program}> ${link}
            VERBATIM)
    endforeach()
endfunction()

# velto_add_view_test(<name> SOURCES <files...> [LIBS <targets...>] [TIMEOUT <s>])
# A test that shows views offscreen: the view window helper, the kit's and the shell's QML
# modules and Qt Quick come with it.
function(velto_add_view_test name)
    cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
    set(timeout)
    if(ARG_TIMEOUT)
        set(timeout TIMEOUT ${ARG_TIMEOUT})
    endif()
    velto_add_test(${name} SOURCES ${ARG_SOURCES} ${timeout}
        LIBS ${ARG_LIBS} velto_view_support kit kitplugin shell shellplugin Qt6::Quick Qt6::QuickControls2)
endfunction()

# Marks a QML module for linting; velto_add_qmllint_test() lints them all in one test.
function(velto_qmllint module_target)
    set_property(GLOBAL APPEND PROPERTY VELTO_QML_MODULES ${module_target})
endfunction()

# The QML cache of every module: compiled to C++ ahead of time (the QML functions run as
# native code) in optimised builds; in Debug builds, the tests' builds, byte code only,
# which compiles several times faster and runs the same QML through the interpreter.
function(velto_qml_cache_mode)
    if(CMAKE_BUILD_TYPE STREQUAL "Debug")
        set(default OFF)
    else()
        set(default ON)
    endif()
    option(VELTO_QML_AOT "Compile QML functions to C++ ahead of time" ${default})
    get_property(modules GLOBAL PROPERTY VELTO_QML_MODULES)
    if(NOT VELTO_QML_AOT)
        set_property(TARGET ${modules} APPEND PROPERTY QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    endif()
    # The compiler sees our own modules too: without them every function that reads the
    # shell's types (the theme, the kit) is left to the interpreter.
    set_property(TARGET ${modules} APPEND PROPERTY QT_QML_IMPORT_PATH ${CMAKE_BINARY_DIR}/qml)
endfunction()

# One CTest case that runs qmllint over every marked module that has QML files
# (one build invocation, so no two builds share the tree at once).
function(velto_add_qmllint_test)
    get_property(modules GLOBAL PROPERTY VELTO_QML_MODULES)
    set(lint_targets)
    foreach(module ${modules})
        if(TARGET ${module}_qmllint)
            list(APPEND lint_targets ${module}_qmllint)
        endif()
    endforeach()
    if(lint_targets)
        add_test(NAME qmllint COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target ${lint_targets})
        set_tests_properties(qmllint PROPERTIES RUN_SERIAL TRUE TIMEOUT 600)
    endif()
endfunction()

# velto_qml_files(<module> [QML_FILES <files...>] [RESOURCES <files...>])
# QML files and resources of a module's folder or subfolder, paths relative to the module's
# folder. All of a module's are added in one qt_target_qml_sources() call once its folder's
# CMakeLists.txt is read: each call makes a resource tree of its own, and every resource
# lookup (each QML file, qmldir and image the views load) searches all trees in turn.
# Call it first between qt_add_library() and qt_add_qml_module(): deferred calls run in the
# order they were made, and the files must be in before the module writes its qmldir.
function(velto_qml_files module)
    cmake_parse_arguments(ARG "" "" "QML_FILES;RESOURCES" ${ARGN})
    set_property(TARGET ${module} APPEND PROPERTY VELTO_QML_FILES ${ARG_QML_FILES})
    set_property(TARGET ${module} APPEND PROPERTY VELTO_QML_RESOURCES ${ARG_RESOURCES})
    get_target_property(scheduled ${module} VELTO_QML_FILES_SCHEDULED)
    if(NOT scheduled)
        set_property(TARGET ${module} PROPERTY VELTO_QML_FILES_SCHEDULED ON)
        # EVAL: a deferred call's arguments are read when it runs; this passes the name now.
        cmake_language(EVAL CODE "cmake_language(DEFER CALL velto_add_qml_files [[${module}]])")
    endif()
endfunction()

# The deferred half of velto_qml_files().
function(velto_add_qml_files module)
    get_target_property(files ${module} VELTO_QML_FILES)
    get_target_property(resources ${module} VELTO_QML_RESOURCES)
    set(arguments "")
    if(files)
        list(APPEND arguments QML_FILES ${files})
    endif()
    if(resources)
        list(APPEND arguments RESOURCES ${resources})
    endif()
    if(arguments)
        qt_target_qml_sources(${module} ${arguments})
    endif()
endfunction()

# velto_add_feature(<name> URI <uri> [REGISTER <function>] [SOURCES <files...>]
#                   [QML_FILES <files...>] [LIBS <targets...>])
# One feature folder: its static library and QML module over the kit and the shell, its
# lint, and its place in the program: the app links it and its QML plugin, and at start calls
# velto::<function>(), which hands the router the feature's screens. Subfolders add their
# files with target_sources / velto_qml_files.
function(velto_add_feature name)
    cmake_parse_arguments(ARG "" "URI;REGISTER" "SOURCES;QML_FILES;LIBS" ${ARGN})
    if(NOT ARG_URI)
        message(FATAL_ERROR "velto_add_feature(${name}): URI is missing")
    endif()
    qt_add_library(${name} STATIC)
    # Before the module: see velto_qml_files.
    velto_qml_files(${name} QML_FILES ${ARG_QML_FILES})
    qt_add_qml_module(${name}
        URI ${ARG_URI}
        VERSION 1.0
        RESOURCE_PREFIX /qt/qml
        DEPENDENCIES QtQuick Velto.Kit Velto.Shell
        SOURCES ${ARG_SOURCES}
    )
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC Qt6::Core Qt6::Gui Qt6::Qml Qt6::Quick kit shell ${ARG_LIBS})
    velto_warnings(${name})
    velto_qmllint(${name})
    set_property(GLOBAL APPEND PROPERTY VELTO_FEATURES ${name})
    set_property(GLOBAL PROPERTY VELTO_FEATURE_REGISTER_${name} "${ARG_REGISTER}")
endfunction()

# Links every feature added so far, with its QML plugin, into <target> and gives it the
# generated source that defines velto::registerFeatureScreens(), which calls each feature's
# screen registration. Linking a plugin imports it: Qt links its importing object with it,
# and a second import would list the plugin twice to every plugin lookup.
function(velto_link_features target)
    get_property(features GLOBAL PROPERTY VELTO_FEATURES)
    set(declarations "")
    set(calls "")
    foreach(feature ${features})
        get_property(register GLOBAL PROPERTY VELTO_FEATURE_REGISTER_${feature})
        target_link_libraries(${target} PUBLIC ${feature} ${feature}plugin)
        if(register)
            string(APPEND declarations "void ${register}();\n")
            string(APPEND calls "    ${register}();\n")
        endif()
    endforeach()
    set(output ${CMAKE_CURRENT_BINARY_DIR}/${target}_feature_screens.cpp)
    file(CONFIGURE OUTPUT ${output} @ONLY CONTENT [=[
// Generated by velto_link_features() from the features of this build.
namespace velto {

@declarations@
void registerFeatureScreens()
{
@calls@}

} // namespace velto
]=])
    target_sources(${target} PRIVATE ${output})
endfunction()
