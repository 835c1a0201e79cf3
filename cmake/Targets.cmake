# How the project's libraries, programs and test programs are declared.

# One precompiled header serves every target. Its flags must match theirs, so all see the same Qt modules' headers;
# --as-needed keeps a program from loading the modules it does not call.
function(tollundra_precompile_headers)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
    add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
    target_link_libraries(precompiled PUBLIC Qt6::Core Qt6::Gui Qt6::Network Qt6::Svg Qt6::Widgets)
    target_precompile_headers(precompiled PRIVATE
        <algorithm> <array> <chrono> <cmath> <functional> <map> <memory> <optional> <ranges> <set> <span>
        <unordered_map> <variant> <vector>
        <QColor> <QDateTime> <QHash> <QImage> <QJsonArray> <QJsonDocument> <QJsonObject> <QMap> <QRectF> <QString>
        <QStringList> <QTransform> <QUrl>)
endfunction()

function(tollundra_configure target)
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC Qt6::Core Qt6::Gui Qt6::Network Qt6::Svg Qt6::Widgets ${ARGN})
    target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

# tollundra_library(<name> [USES <library>...] [EXCLUDE <regex>]): the sources below this folder, but for main.cpp.
function(tollundra_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "EXCLUDE" "USES")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp)
    list(FILTER sources EXCLUDE REGEX "(^|/)main\\.cpp$")
    if(arg_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${arg_EXCLUDE})
    endif()
    add_library(${name} STATIC ${sources})
    tollundra_configure(${name} ${arg_USES})
endfunction()

# tollundra_program(<name> [USES <library>...]): this folder's main.cpp.
function(tollundra_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES")
    add_executable(${name} main.cpp)
    tollundra_configure(${name} ${arg_USES})
endfunction()

# tollundra_tests(<folder> [UNLISTED] [USES <library>...]): the program <folder>-tests, from the sources below <folder>
# but outside its support/. ctest does not run an unlisted one.
function(tollundra_tests folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "UNLISTED" "" "USES")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "^${folder}/support/")
    add_executable(${folder}-tests ${sources})
    target_include_directories(${folder}-tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${folder}-tests PRIVATE test_support ${arg_USES})
    target_precompile_headers(${folder}-tests REUSE_FROM test_main)
    if(NOT arg_UNLISTED)
        gtest_discover_tests(${folder}-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                             PROPERTIES TIMEOUT 300)
    endif()
endfunction()
