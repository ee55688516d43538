// Why an operation on profiles failed. The text forms are sent to the service in "sub_import_fail".
#pragma once

#include "core/model/failure.h"
#include "kestrincore/options/config_option_failure.h"

namespace vesk {

class ProfileFailure : public Failure {
public:
  enum class Kind { unexpected, notFound, invalidConfig, cancelByUser };

  static ProfileFailure unexpected(const ErrorPtr& error);
  static ProfileFailure unexpected(const QString& error);
  static ProfileFailure notFound();
  static ProfileFailure invalidConfig(const QString& message);
  static ProfileFailure invalidConfig(const ConfigOptionFailure& configOptionFailure);
  static ProfileFailure cancelByUser();

  // A ProfileFailure as it is; any other error as unexpected.
  static ProfileFailure from(const ErrorPtr& error);

  Kind kind() const { return m_kind; }
  PresentedError present(const Translations& t) const override;

private:
  ProfileFailure(Kind kind, const QString& text, Mark mark, ErrorPtr error = nullptr,
                 std::optional<QString> detail = {})
      : Failure("ProfileFailure." + text, mark, std::move(error)),
        m_kind(kind),
        m_detail(std::move(detail)) {}

  Kind m_kind;
  std::optional<QString> m_detail;
};

template <class T = void>
using ProfileResult = Result<T, ProfileFailure>;

}  // namespace vesk
