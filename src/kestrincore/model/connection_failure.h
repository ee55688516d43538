// Why a connection could not be made, and how to recognise particular errors of the core by their text.
#pragma once

#include "kestrincore/options/config_option_failure.h"

namespace vesk {

// Its text forms are searched for markers and sent to the service, so they must stay exactly as they are.
class ConnectionFailure : public Failure {
public:
  enum class Kind {
    unexpected,
    missingVpnPermission,
    missingNotificationPermission,
    invalidConfigOption,
    invalidConfig,
    missingWarpLicense,
  };

  static ConnectionFailure unexpected(ErrorPtr error = nullptr);
  static ConnectionFailure unexpected(const QString& error);
  static ConnectionFailure missingVpnPermission(std::optional<QString> message = {});
  static ConnectionFailure missingNotificationPermission(std::optional<QString> message = {});
  static ConnectionFailure invalidConfigOption(const ConfigOptionFailure& failure);
  static ConnectionFailure invalidConfig(std::optional<QString> message = {});
  static ConnectionFailure missingWarpLicense();

  Kind kind() const { return m_kind; }

  // The message that it was given, or the text of the unexpected error.
  const std::optional<QString>& detail() const { return m_detail; }

  PresentedError present(const Translations& t) const override;

  bool operator==(const ConnectionFailure& other) const {
    return message() == other.message() && m_detail == other.m_detail;
  }

private:
  ConnectionFailure(Kind kind, const QString& text, std::optional<QString> detail = {},
                    ErrorPtr error = nullptr);

  Kind m_kind;
  std::optional<QString> m_detail;
  std::optional<ConfigOptionFailure> m_optionFailure;
};

bool isRootTunError(const QString& text);
bool isVpnPermissionError(const QString& text);
bool isMacosTunAuthCancelled(const QString& text);
bool isRootSuDeniedError(const QString& text);
bool isBgCoreTimeout(const QString& text);

}  // namespace vesk
