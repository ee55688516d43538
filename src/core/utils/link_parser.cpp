#include "core/utils/link_parser.h"

#include "base/uri.h"
#include "core/utils/validators.h"

namespace vesk::LinkParser {

const QStringList protocols{"kestrin", "v2ray", "v2rayn", "v2rayng", "clash", "clashmeta", "sing-box"};

std::optional<ProfileLink> parse(const QString& text) {
  const auto plain = simple(text);
  return plain ? plain : deep(text);
}

std::optional<ProfileLink> simple(const QString& text) {
  if (!isUrl(text)) return std::nullopt;
  const QUrl uri(text.trimmed());
  if (!uri.isValid()) return std::nullopt;
  return ProfileLink{queryParameter(uri, "name").value_or(""), uri.toString(QUrl::FullyEncoded)};
}

std::optional<ProfileLink> deep(const QString& text) {
  const QString link = text.trimmed();
  const QUrl uri(link);
  const bool hasAuthority = link.startsWith(uri.scheme() + "://", Qt::CaseInsensitive);
  if (!uri.isValid() || !hasAuthority || !protocols.contains(uri.scheme())) return std::nullopt;

  if (const auto url = queryParameter(uri, "url"))
    return ProfileLink{queryParameter(uri, "name").value_or(""), *url};
  if (uri.scheme() != protocols.first()) return std::nullopt;

  const QString query = uri.hasQuery() ? '?' + uri.query(QUrl::FullyEncoded) : "";
  return ProfileLink{uri.fragment(QUrl::FullyDecoded), uri.path(QUrl::FullyEncoded).mid(1) + query};
}

}  // namespace vesk::LinkParser
