// The table "profile_entries": one row per proxy profile.
#pragma once

#include "core/db/sql_connection.h"

namespace vesk {

enum class ProfileType { remote, local };

constexpr auto enumNames(ProfileType) {
  return std::array{"remote", "local"};
}

struct ProfileEntry {
  static ProfileEntry fromRow(const SqlRow& row);

  bool operator==(const ProfileEntry&) const = default;

  QString id;
  ProfileType type = ProfileType::remote;
  bool active = false;
  QString name;
  std::optional<QString> url;
  DateTime lastUpdate;
  std::optional<Duration> updateInterval;
  std::optional<qint64> upload;
  std::optional<qint64> download;
  std::optional<qint64> total;
  std::optional<DateTime> expire;
  std::optional<QString> webPageUrl;
  std::optional<QString> supportUrl;
  std::optional<QString> populatedHeaders;
  std::optional<QString> profileOverride;
  std::optional<QString> userOverride;
};

// The columns that one write sets; the others stay as they are. A present but empty value stores NULL.
struct ProfileEntriesCompanion {
  template <class T>
  using Nullable = std::optional<std::optional<T>>;

  std::optional<QString> id;
  std::optional<ProfileType> type;
  std::optional<bool> active;
  std::optional<QString> name;
  Nullable<QString> url;
  std::optional<DateTime> lastUpdate;
  Nullable<Duration> updateInterval;
  Nullable<qint64> upload;
  Nullable<qint64> download;
  Nullable<qint64> total;
  Nullable<DateTime> expire;
  Nullable<QString> webPageUrl;
  Nullable<QString> supportUrl;
  Nullable<QString> populatedHeaders;
  Nullable<QString> profileOverride;
  Nullable<QString> userOverride;
};

// The writes refuse a missing required column or an empty name before any SQL runs.
namespace ProfileEntriesTable {

// `clauses` is what follows FROM: "WHERE id = ? LIMIT 1".
QList<ProfileEntry> select(SqlConnection& sql, const QString& clauses = {},
                           const QList<SqlValue>& arguments = {});
void insert(SqlConnection& sql, const ProfileEntriesCompanion& entry);
void update(SqlConnection& sql, const ProfileEntriesCompanion& entry, const char* where,
            const QList<SqlValue>& arguments = {});

}  // namespace ProfileEntriesTable
}  // namespace vesk
