// Everything that the sandbox service remembers. Routes and tests reach it under one lock.
#pragma once

#include "sandbox/service/accounts.h"
#include "sandbox/service/document_signer.h"
#include "sandbox/service/fleet.h"
#include "sandbox/service/server/message.h"

#include <functional>

namespace vesk::sandbox {

struct Release {
  QByteArray installer;
  QByteArray manifest;
};

struct ServiceState {
  Accounts accounts;
  Fleet fleet;

  // The last code that was "sent" to each e-mail address.
  QHash<QString, QString> mailedCodes;
  QHash<QString, int> pairingCodes;  // The account's id for each that is still unused.
  // Shows what a real service would tell the user by other means. The program prints it.
  std::function<void(const QString& line)> announce = [](const QString&) {};

  // As the API serves them.
  QList<Json> plans;
  QList<Json> tasks;
  QList<Json> rewards;
  QList<Json> announcements;
  int lastOrder = 0;

  QString webOrigin;                       // Of the links that it hands out.
  QString probeUrl;                        // Answers 204.
  std::optional<QString> networkOperator;  // Of every client.

  DocumentSigner signer;
  // The payload of the signed document that the API, the mirrors and the resolver serve.
  Json endpointDocument;
  QString latestVersion;
  int latestVersionCode = 0;
  QString changelog;
  bool forceUpdate = false;
  DocumentSigner releaseSigner;
  std::optional<Release> release;
  QList<Json> clientEvents;
  QList<Json> clientLogs;
  QHash<QString, UploadedFile> uploads;  // By the path that serves them.
  int lastTicket = 0;

  // Makes up a six-digit code and "sends" it.
  QString mailCode(const QString& email);
  // What the website would show to the account's owner.
  QString issuePairingCode(const Account& account);
  // Pads the program to a believable size, or to `minimumSize` when that is larger, signs its manifest and
  // announces the version.
  void publishRelease(const QString& version, const QByteArray& program = "MZ", qsizetype minimumSize = 0);
  // Plays the payment provider. Refuses an order that is not pending.
  void payOrder(const QString& orderNo);
  Json& orderOf(const QString& orderNo);  // Of any account.
};

// The entry whose member `key` has that value; refuses with 404 when there is none.
Json& entryWith(QList<Json>& entries, const char* key, const Json& value);

}  // namespace vesk::sandbox
