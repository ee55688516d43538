/*
 * Gathers the Qt, standard library, JSON and expected headers for precompiling, and has one inline
 * function use the ordered JSON type.
 */
#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <algorithm>
#include <chrono>
#include <coroutine>
#include <deque>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <ranges>
#include <set>
#include <thread>
#include <tl/expected.hpp>
#include <variant>
#include <vector>

// Instantiates the JSON type once here, not once per source file.
inline bool precompileJson(const nlohmann::ordered_json& value) {
  // Each inner pair starts with a string, so the list becomes an object and not an array.
  nlohmann::ordered_json copy{{"key", value}, {"number", 1}};
  copy["key"].push_back(value);
  return copy == value;
}
