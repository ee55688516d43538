// The invitation poster: a ticket with the brand, the offer, the user's code, a QR code of the invite link
// and the bare short link. One painter draws both the dialog's preview and the exported PNG, in image pixels.
#pragma once

#include <QImage>

#include "features/rewards/model/poster_themes.h"

namespace vesk {

struct InvitePoster {
  QString code;
  QString domain;
  QString fallbackDomain;  // Of the bare link, where the domain is blank.
  const PosterThemeSpec* theme = &resolvePosterTheme(std::nullopt);
  QString lang;  // Normalised; its texts are the built-in ones.

  QString shownCode() const;
  QString bareLink() const;
  QString qrData() const { return "https://" + bareLink(); }
};

inline constexpr QSize kPosterSize{1080, 1440};

// 1080 x 1440, whatever the screen's scale.
QImage renderInvitePoster(const InvitePoster& poster);
// Empty when encoding fails.
QByteArray renderInvitePosterPng(const InvitePoster& poster);

}  // namespace vesk
