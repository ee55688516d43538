// Some nodes are entry lines for one network operator's customers. The core is given a copy of the
// configuration in which the other operators' lines are hidden. Nothing here fails its caller.
#pragma once

#include "base/clock.h"
#include "base/json.h"
#include "base/worker.h"

namespace vesk {

struct NetIsp {
  // Asks the service, for at most 1.7 s, and falls back on a recent answer.
  static Task<NetIsp> resolve(Container& container);
  static std::optional<QString> parseCache(const QString& stored, DateTime now);

  std::optional<QString> isp;  // "telecom", "unicom" or "mobile".
  QString src = "none";        // Or "live", or "cache".
};

class IspLineFilter : public Owner {
public:
  struct Rewritten {
    QByteArray config;
    int hidden = 0;
    int kept = 0;
  };

  explicit IspLineFilter(Container& container) : m_container(container) {}

  // The file that the core is to start with. What was hidden is reported. When no line of the file is some
  // operators' only, that is the file itself, without waiting for the lookup, which is reported once it ends.
  Task<QString> apply(QString configPath, Task<NetIsp> lookup);

  // None when nothing is to be hidden.
  static std::optional<Rewritten> rewrite(const QByteArray& config, const QString& isp);

private:
  // Of a configuration that has outbounds.
  static std::optional<Rewritten> hide(Json document, const QString& isp);
  void report(const NetIsp& network, const std::optional<Rewritten>& result);

  Container& m_container;
  Worker m_files;
};

inline constexpr Provider<IspLineFilter> ispLineFilterProvider{"ispLineFilterProvider"};

}  // namespace vesk
