#include "features/rewards/data/invitations.h"

#include "core/localization/auth_i18n.h"
#include "features/control_plane/data/origin_walk.h"
#include "features/control_plane/data/stored_settings.h"

namespace vesk {
namespace {

constexpr char kCustomCodePath[] = "/api/user/invite-links/custom";

std::optional<TextMap> textsOf(const ApiResponse& response) {
  const auto body = objectOf(response);
  if (!body) return std::nullopt;
  const Json& members = field(*body, "texts");
  if (!members.is_object() && !members.is_null()) return std::nullopt;
  TextMap texts;
  for (const auto& [key, text] : members.items()) {
    if (!text.is_string()) return std::nullopt;
    texts.insert(toText(key), toText(text));
  }
  return texts;
}

}  // namespace

Invitations::Invitations(Container& container)
    : m_container(container),
      m_auth(container.get(authServiceProvider)),
      m_store(container.get(sharedPreferencesProvider)),
      m_texts(container.get(clockProvider), 30min) {}

Task<ErrorText> Invitations::applyInvite(QString code, QString source) {
  const ApiResponse response =
      co_await m_auth.postRenewing("/api/auth/apply-invite", {{"invite_code", code}, {"source", source}});
  co_return isGranted(response) ? ErrorText() : refusalText(response, "errInvite");
}

Task<void> Invitations::applySource(QString source) {
  co_await m_auth.postRenewing("/api/auth/apply-source", {{"source", source}});
}

Task<std::optional<Json>> Invitations::getInviteInfo() {
  const AccountMark account = m_auth.session().mark();
  const ApiResponse response = co_await m_auth.getRenewing("/api/user/invite");
  const auto info = objectOf(response);
  if (!info || !account.isCurrent()) co_return cachedInviteInfo();
  m_store.setString(kCachedInviteInfoKey, response->body);
  co_return info;
}

std::optional<Json> Invitations::cachedInviteInfo() const {
  return asObject(storedJson(m_store, kCachedInviteInfoKey));
}

Task<std::optional<Json>> Invitations::getInviteLinks() {
  co_return objectOf(co_await m_auth.getRenewing("/api/user/invite-links"));
}

Task<std::optional<TextMap>> Invitations::getInviteText(QString lang) {
  lang = AuthI18n::normalizeLang(lang);
  if (m_textsLang == lang && m_texts.isFresh()) co_return m_texts.value();

  const auto texts = textsOf(co_await m_auth.api().getWithFallback(
      {"/api/user/config/invite-text?lang=" + lang, {{"Content-Type", "application/json; charset=utf-8"}}}));
  if (!texts) co_return m_textsLang == lang ? m_texts.value() : std::nullopt;
  if (!texts->isEmpty()) {
    m_texts.keep(*texts);
    m_textsLang = lang;
  }
  co_return texts;
}

Task<ServiceResult> Invitations::setCustomInviteCode(QString code) {
  co_return resultOf(co_await m_auth.postRenewing(kCustomCodePath, {{"code", code}}));
}

Task<ServiceResult> Invitations::changeCustomInviteCode(QString code) {
  const auto put = [this, code] {
    const auto isFinal = [](int status) { return status == 401 || status == 403; };
    return m_container.get(originWalkProvider)
        .send({kCustomCodePath, m_auth.headers(), encodeJson({{"code", code}})},
              {.method = "PUT", .isFinal = isFinal, .stagger = 500ms, .direct = true});
  };
  co_return resultOf((co_await m_auth.withReauth(put)).response);
}

}  // namespace vesk
