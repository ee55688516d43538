// Reads a subscription's address, and its name if it has one, from a pasted link or a deep link.
#pragma once

#include <QStringList>
#include <optional>

namespace vesk {

struct ProfileLink {
  QString name;
  QString url;

  bool operator==(const ProfileLink&) const = default;
};

namespace LinkParser {

// The schemes of deep links, our own first.
extern const QStringList protocols;

std::optional<ProfileLink> parse(const QString& text);
std::optional<ProfileLink> simple(const QString& text);
std::optional<ProfileLink> deep(const QString& text);

}  // namespace LinkParser
}  // namespace vesk
