// The table "app_proxy_entries": one row per application and list.
#pragma once

#include "core/db/sql_value.h"

namespace vesk {

enum class AppProxyMode { include, exclude };

constexpr auto enumNames(AppProxyMode) {
  return std::array{"include", "exclude"};
}

struct AppProxyEntry {
  static AppProxyEntry fromRow(const SqlRow& row) {
    return {row.get<AppProxyMode>("mode"), row.get<QString>("pkg_name"), row.get<qint64>("flags")};
  }

  bool operator==(const AppProxyEntry&) const = default;

  AppProxyMode mode = AppProxyMode::include;
  QString pkgName;
  qint64 flags = 0;
};

}  // namespace vesk
