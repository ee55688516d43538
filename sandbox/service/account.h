// One customer of the sandbox service.
#pragma once

#include "base/json.h"

#include <QDateTime>
#include <QHash>

namespace vesk::sandbox {

struct Device {
  QString id;
  QString name = "Windows PC";
  QString ip = "127.0.0.1";
  QDateTime lastSeen = QDateTime::currentDateTimeUtc();
};

struct Invitee {
  QString label;
  QDateTime joinedAt;
  bool paid = false;
};

struct Account {
  // Has a paid tier that has not run out.
  bool isPaid() const;
  // The tier that decides which nodes it gets.
  QString activeTier() const { return isPaid() ? tier : "free"; }
  double quotaGb() const;
  // Adds to the time that is left. A running higher tier stays.
  void grant(const QString& grantedTier, qint64 days);

  int id = 0;
  QString email;  // Empty for a device account.
  QString password;
  QString recoveryCode;
  bool recoveryCodeConfirmed = false;
  QList<Device> devices;

  QString tier = "free";
  QDateTime expiresAt;  // Invalid: never.
  QString subscriptionId;
  double usedGb = 0;
  double extraGb = 0;
  bool autoTopup = false;
  double balanceUsdt = 0;
  QList<Json> orders;  // Newest first, as the history shows them.

  QString inviteCode;
  QString customInviteCode;
  QString invitedBy;
  QString source;
  QList<Invitee> invitees;
  int bonusDays = 0;

  int points = 0;
  QHash<QString, int> completions;  // By the task's key.
  QList<Json> submissions;

  int unreadTickets = 0;
  QList<Json> tickets;  // Oldest first, each with its "replies".
};

// ISO 8601 in UTC; null for an invalid time.
Json timeJson(const QDateTime& time);

}  // namespace vesk::sandbox
