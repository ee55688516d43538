// Everything that the sandbox service remembers. Routes and tests reach it under one lock.
#pragma once

#include "sandbox/service/accounts.h"
#include "sandbox/service/document_signer.h"

#include <functional>

namespace vesk::sandbox {

struct ServiceState {
  Accounts accounts;

  // The last code that was "sent" to each e-mail address.
  QHash<QString, QString> mailedCodes;
  // Shows what a real service would tell the user by other means. The program prints it.
  std::function<void(const QString& line)> announce = [](const QString&) {};

  DocumentSigner signer;
  // The payload of the signed document that the API, the mirrors and the resolver serve.
  Json endpointDocument;
  QString latestVersion;
  QList<Json> clientEvents;

  // Makes up a six-digit code and "sends" it.
  QString mailCode(const QString& email);
};

}  // namespace vesk::sandbox
