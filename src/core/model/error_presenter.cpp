#include "core/model/error_presenter.h"

#include "core/localization/translations.h"
#include "core/model/http_error.h"

namespace vesk {
namespace {

PresentedError present(const HttpClientError& error, const Translations& t) {
  using enum HttpClientError::Kind;
  const auto& texts = t.errors.connection;
  switch (error.kind()) {
    case connectionTimeout:
    case sendTimeout:
    case receiveTimeout: return {texts.timeout};
    case badCertificate: return {texts.badCertificate, error.message()};
    case badResponse:
      if (error.status() == 429) return {texts.badResponse, "请求过于频繁，请稍后再试"};
      return {texts.badResponse};
    case connectionError: return {texts.connectionError};
    default: return {texts.unexpected};
  }
}

}  // namespace

PresentedError errorToPair(const Translations& t, const ErrorPtr& error) {
  PresentedError pair{t.errors.unexpected};
  visitError<HttpClientError>(error, [&](const HttpClientError& http) { pair = present(http, t); });
  visitError<Failure>(error, [&](const Failure& failure) {
    const bool wrapsKnown = failure.mark() == Failure::Mark::unexpected &&
                            (isError<Failure>(failure.error()) || isError<HttpClientError>(failure.error()));
    pair = wrapsKnown ? errorToPair(t, failure.error()) : failure.present(t);
  });
  return pair;
}

PresentedError presentError(const Translations& t, const ErrorPtr& error,
                            const std::optional<QString>& action) {
  const PresentedError pair = errorToPair(t, error);
  if (!action) return pair;
  return {*action, pair.message ? pair.type + '\n' + *pair.message : pair.type};
}

QString presentShortError(const Translations& t, const ErrorPtr& error) {
  return errorToPair(t, error).type;
}

}  // namespace vesk
