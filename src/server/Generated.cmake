# The two lists that are made from the contents of a folder, so that adding a file is all it takes.

# Defines allMigrations(): the text of every migrations/*.sql, in the order of their names.
function(tollundra_embed_migrations output)
    file(GLOB files CONFIGURE_DEPENDS migrations/*.sql)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${files})
    foreach(file IN LISTS files)
        cmake_path(GET file STEM name)
        file(READ ${file} sql)
        string(APPEND entries "{\"${name}\", R\"sql(${sql})sql\"},\n")
    endforeach()
    file(CONFIGURE OUTPUT ${output} @ONLY CONTENT [[
#include "server/storage/migrations.h"
namespace tollundra::server {
std::vector<Migration> allMigrations() { return {@entries@}; }
}
]])
endfunction()

# Defines allSubjects(). The file subjects/upload_lists.cpp is expected to define uploadListsSubject().
function(tollundra_list_subjects output)
    file(GLOB files CONFIGURE_DEPENDS subjects/*.cpp)
    foreach(file IN LISTS files)
        cmake_path(GET file STEM name)
        while(name MATCHES "_(.)")
            string(TOUPPER ${CMAKE_MATCH_1} capital)
            string(REPLACE _${CMAKE_MATCH_1} ${capital} name ${name})
        endwhile()
        string(APPEND declarations "Subject ${name}Subject();\n")
        string(APPEND entries "${name}Subject(),\n")
    endforeach()
    file(CONFIGURE OUTPUT ${output} @ONLY CONTENT [[
#include "server/dispatch/subject.h"
namespace tollundra::server {
@declarations@
std::vector<Subject> allSubjects() { return {@entries@}; }
}
]])
endfunction()
