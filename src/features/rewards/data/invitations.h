// The referral programme: who invited this account, and whom it invites. None of these throws.
#pragma once

#include "base/memory_copy.h"
#include "core/localization/text_tables.h"
#include "features/auth/data/auth_service.h"
#include "features/auth/data/error_texts.h"
#include "features/auth/model/service_result.h"

namespace vesk {

class Invitations : public Owner {
public:
  explicit Invitations(Container& container);

  // `source` says how the code came here: "link", "register_gate", "manual" or "clipboard".
  Task<ErrorText> applyInvite(QString code, QString source);
  // Tells the service which campaign brought the user.
  Task<void> applySource(QString source);

  // The account's code and earnings; without the service, the last known ones.
  Task<std::optional<Json>> getInviteInfo();
  std::optional<Json> cachedInviteInfo() const;
  Task<std::optional<Json>> getInviteLinks();
  // The service's wording of the invitation page, for AuthI18n::applyServerOverrides.
  Task<std::optional<TextMap>> getInviteText(QString lang);

  // {"custom": {"code"}}. A refusal's detail is a code such as "codeTaken", or {"code", "next_allowed_at"}.
  Task<ServiceResult> setCustomInviteCode(QString code);
  Task<ServiceResult> changeCustomInviteCode(QString code);

private:
  Container& m_container;
  AuthService& m_auth;
  PreferenceStore& m_store;
  MemoryCopy<TextMap> m_texts;
  QString m_textsLang;
};

inline constexpr Provider<Invitations> invitationsProvider{"invitationsProvider"};

}  // namespace vesk
