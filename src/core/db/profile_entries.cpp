#include "core/db/profile_entries.h"

#include "base/text.h"

namespace vesk {
namespace {

constexpr const char* kTable = "profile_entries";

SqlChanges toChanges(const ProfileEntriesCompanion& entry) {
  if (entry.name && entry.name->isEmpty()) throw DatabaseError("name: Must at least be 1 characters long.");
  SqlChanges changes;
  const auto add = [&](const char* column, const auto& value) {
    if (value) changes.append({column, *value});
  };
  add("id", entry.id);
  add("type", entry.type);
  add("active", entry.active);
  add("name", entry.name);
  add("url", entry.url);
  add("last_update", entry.lastUpdate);
  add("update_interval", entry.updateInterval);
  add("upload", entry.upload);
  add("download", entry.download);
  add("total", entry.total);
  add("expire", entry.expire);
  add("web_page_url", entry.webPageUrl);
  add("support_url", entry.supportUrl);
  add("populated_headers", entry.populatedHeaders);
  add("profile_override", entry.profileOverride);
  add("user_override", entry.userOverride);
  return changes;
}

}  // namespace

ProfileEntry ProfileEntry::fromRow(const SqlRow& row) {
  return {
      .id = row.get<QString>("id"),
      .type = row.get<ProfileType>("type"),
      .active = row.get<bool>("active"),
      .name = row.get<QString>("name"),
      .url = row.optional<QString>("url"),
      .lastUpdate = row.get<DateTime>("last_update"),
      .updateInterval = row.optional<Duration>("update_interval"),
      .upload = row.optional<qint64>("upload"),
      .download = row.optional<qint64>("download"),
      .total = row.optional<qint64>("total"),
      .expire = row.optional<DateTime>("expire"),
      .webPageUrl = row.optional<QString>("web_page_url"),
      .supportUrl = row.optional<QString>("support_url"),
      .populatedHeaders = row.optional<QString>("populated_headers"),
      .profileOverride = row.optional<QString>("profile_override"),
      .userOverride = row.optional<QString>("user_override"),
  };
}

QList<ProfileEntry> ProfileEntriesTable::select(SqlConnection& sql, const QString& clauses,
                                                const QList<SqlValue>& arguments) {
  QList<ProfileEntry> entries;
  for (const SqlRow& row : sql.query(concat("SELECT * FROM ", kTable, " ", clauses), arguments)) {
    entries.append(ProfileEntry::fromRow(row));
  }
  return entries;
}

void ProfileEntriesTable::insert(SqlConnection& sql, const ProfileEntriesCompanion& entry) {
  const auto require = [](const char* column, const auto& value) {
    if (!value) throw DatabaseError(concat(column, ": This value was required, but isn't present"));
  };
  require("id", entry.id);
  require("type", entry.type);
  require("active", entry.active);
  require("name", entry.name);
  require("last_update", entry.lastUpdate);
  sql.insert(kTable, toChanges(entry));
}

void ProfileEntriesTable::update(SqlConnection& sql, const ProfileEntriesCompanion& entry, const char* where,
                                 const QList<SqlValue>& arguments) {
  sql.update(kTable, toChanges(entry), where, arguments);
}

}  // namespace vesk
