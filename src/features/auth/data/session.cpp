#include "features/auth/data/session.h"

#include "core/preferences/preference_store.h"

namespace vesk {
namespace {

constexpr char kTokenKey[] = "vesk_token";
constexpr char kStashedTokenKey[] = "vesk_stashed_token";
constexpr char kEmailKey[] = "vesk_email";
constexpr char kRememberedEmailKey[] = "vesk_remembered_email";
constexpr char kExpiredKey[] = "vesk_session_expired";
constexpr char kKeepLoggedInKey[] = "vesk_keep_logged_in";

bool isSet(const std::optional<QString>& text) {
  return text && !text->isEmpty();
}

}  // namespace

Session::Session(Container& container) : m_store(container.get(sharedPreferencesProvider)) {}

std::optional<QString> Session::token() const {
  return m_store.getLoose<QString>(kTokenKey);
}

std::optional<QString> Session::email() const {
  return m_store.getLoose<QString>(kEmailKey);
}

std::optional<QString> Session::rememberedEmail() const {
  return m_store.getLoose<QString>(kRememberedEmailKey);
}

bool Session::isLoggedIn() const {
  return isSet(token());
}

bool Session::hasEmail() const {
  return isSet(email());
}

bool Session::isSessionExpired() const {
  return m_store.getLoose<bool>(kExpiredKey).value_or(false);
}

bool Session::keepLoggedIn() const {
  return m_store.getLoose<bool>(kKeepLoggedInKey).value_or(true);
}

bool Session::canQuickLogin() const {
  return isSet(m_store.getLoose<QString>(kStashedTokenKey)) && isSet(rememberedEmail());
}

void Session::dropUserInfo() {
  m_userInfoGeneration.update([](int& generation) { ++generation; });
}

Task<void> Session::saveToken(const QString& token) {
  setSessionExpired(false);
  return m_store.setString(kTokenKey, token);
}

Task<void> Session::saveAuth(const QString& token, const QString& email) {
  m_store.remove(kLocalOrdersKey);
  return saveBoundEmail(token, email);
}

Task<void> Session::saveBoundEmail(const std::optional<QString>& token, const QString& email) {
  if (token) m_store.setString(kTokenKey, *token);
  if (email.isEmpty()) {
    m_store.remove(kEmailKey);
  } else {
    m_store.setString(kEmailKey, email);
    m_store.setString(kRememberedEmailKey, email);
  }
  return resetAccountCaches();
}

void Session::setSessionExpired(bool expired) {
  if (expired) {
    m_store.setBool(kExpiredKey, true);
  } else {
    m_store.remove(kExpiredKey);
  }
}

Task<std::optional<QString>> Session::quickLogin() {
  if (!canQuickLogin()) co_return "no_session";
  saveAuth(*m_store.getLoose<QString>(kStashedTokenKey), *rememberedEmail());
  co_await m_store.remove(kStashedTokenKey);
  co_return std::nullopt;
}

Task<void> Session::logout(std::optional<bool> keepSession) {
  if (keepSession.value_or(keepLoggedIn()) && isLoggedIn()) {
    m_store.setString(kStashedTokenKey, *token());
  } else {
    m_store.remove(kStashedTokenKey);
  }
  for (const char* key : {kTokenKey, kEmailKey, kAutoSubImportedKey, kLocalOrdersKey}) m_store.remove(key);
  return resetAccountCaches();
}

Task<void> Session::resetAccountCaches() {
  const Task<void> saved = m_store.remove(kExpiredKey);
  for (const char* key :
       {kCachedUserInfoKey, kCachedInviteInfoKey, kCachedTierKey, kCachedStatusKey, kCachedExpireDateKey}) {
    m_store.remove(key);
  }
  dropUserInfo();
  m_accountGeneration.update([](int& generation) { ++generation; });
  return saved;
}

}  // namespace vesk
