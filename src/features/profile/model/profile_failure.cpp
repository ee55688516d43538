#include "features/profile/model/profile_failure.h"

#include "base/text.h"
#include "base/uri.h"
#include "core/localization/translations.h"
#include "core/model/error_presenter.h"

namespace vesk {

ProfileFailure ProfileFailure::unexpected(const ErrorPtr& error) {
  const QString text = unexpectedText(cutUrlsToOrigins(toText(error)));
  return {Kind::unexpected, text, Mark::unexpected, error};
}

ProfileFailure ProfileFailure::unexpected(const QString& error) {
  return unexpected(asError(Error(cutUrlsToOrigins(error))));
}

ProfileFailure ProfileFailure::notFound() {
  return {Kind::notFound, "notFound()", Mark::none};
}

ProfileFailure ProfileFailure::invalidConfig(const QString& message) {
  const QString text =
      concat("invalidConfig(message: ", cutUrlsToOrigins(message), ", configOptionFailure: null)");
  return {Kind::invalidConfig, text, Mark::expected, nullptr, message};
}

ProfileFailure ProfileFailure::invalidConfig(const ConfigOptionFailure& configOptionFailure) {
  const QString text = concat("invalidConfig(message: null, configOptionFailure: ", configOptionFailure, ")");
  return {Kind::invalidConfig, text, Mark::expected, asError(configOptionFailure)};
}

ProfileFailure ProfileFailure::cancelByUser() {
  const QString message = "HTTP request for getting profile content canceled by user.";
  return {Kind::cancelByUser, concat("cancelByUser(message: ", message, ")"), Mark::expected, nullptr,
          message};
}

ProfileFailure ProfileFailure::from(const ErrorPtr& error) {
  ProfileFailure failure = unexpected(error);
  visitError<ProfileFailure>(error, [&](const ProfileFailure& own) { failure = own; });
  return failure;
}

PresentedError ProfileFailure::present(const Translations& t) const {
  const auto& texts = t.errors.profiles;
  switch (m_kind) {
    case Kind::notFound: return {texts.notFound};
    case Kind::cancelByUser: return {texts.canceledByUser, m_detail};
    case Kind::invalidConfig: {
      PresentedError pair{texts.invalidConfig, m_detail};
      visitError<Failure>(error(), [&](const Failure& options) { pair = options.present(t); });
      return pair;
    }
    case Kind::unexpected: break;
  }
  return {texts.unexpected};
}

}  // namespace vesk
