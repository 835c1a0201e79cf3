// Brings a database up to date with the files of migrations/, which the build embeds.
#pragma once

#include <vector>

namespace tollundra::server {

class Database;

struct Migration {
    const char* name;
    const char* script;
};

std::vector<Migration> allMigrations();

// Applies those not yet applied, all or none. Throws a Fault when a newer server has been at the database.
void migrate(Database& db);

}  // namespace tollundra::server
