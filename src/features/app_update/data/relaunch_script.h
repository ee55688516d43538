// The PowerShell script that outlives the client: it waits for the installer and starts the new client.
#pragma once

#include <QByteArray>

namespace vesk {

QByteArray relaunchScript();

}  // namespace vesk
