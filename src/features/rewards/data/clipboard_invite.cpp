#include "features/rewards/data/clipboard_invite.h"

#include <QRegularExpression>

#include "core/preferences/preference_store.h"
#include "features/rewards/data/invitations.h"
#include "platform/clipboard.h"

namespace vesk {
namespace {

constexpr char kAppliedKey[] = "vesk_clipboard_invite_applied";
constexpr qsizetype kLongestText = 4000;

std::optional<QString> firstCapture(const QString& text, const QStringList& patterns) {
  if (text.size() > kLongestText) return std::nullopt;
  for (const QString& pattern : patterns) {
    // Text from a web page has its no-break and full-width blanks.
    const auto match =
        QRegularExpression(pattern, QRegularExpression::UseUnicodePropertiesOption).match(text);
    if (match.hasMatch()) return match.captured(1);
  }
  return std::nullopt;
}

Task<void> applyClipboard(Container& container) {
  Clipboard& clipboard = container.get(clipboardProvider);
  const QString text = (co_await container.get(clockProvider).withTimeout(clipboard.text(), 2s)).trimmed();
  const auto code = extractInviteCode(text);
  const auto source = extractSourceToken(text);
  if (code) co_await container.get(invitationsProvider).applyInvite(*code, "clipboard");
  if (source) co_await container.get(invitationsProvider).applySource(*source);
  if (code || source) co_await clipboard.clear();
}

}  // namespace

std::optional<QString> extractInviteCode(const QString& text) {
  const QString code = "([A-Za-z0-9_-]{4,20})";
  return firstCapture(text, {R"(vesk-invite:\s*)" + code, R"(邀请码[：:\s]+)" + code,
                             R"(邀请链接[：:\s]+https?://[A-Za-z0-9_.-]+/)" + code});
}

std::optional<QString> extractSourceToken(const QString& text) {
  return firstCapture(text, {R"(vesk-src:\s*([A-Za-z0-9._-]{1,100}))"});
}

Task<void> tryApplyClipboardInvite(Container& container) {
  PreferenceStore& store = container.get(sharedPreferencesProvider);
  if (store.get(kAppliedKey) == true) co_return;
  co_await settled(applyClipboard(container));
  co_await settled(store.setBool(kAppliedKey, true));
}

}  // namespace vesk
