// The database's schema, and the steps that bring an older file up to it.
#pragma once

#include "core/db/sql_connection.h"

namespace vesk {

inline constexpr qint64 kSchemaVersion = 5;

// Creates the tables in a new file, or upgrades an old one. A file of a newer version is left as it is.
void migrateDatabase(SqlConnection& sql);

}  // namespace vesk
