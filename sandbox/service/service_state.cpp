#include "sandbox/service/service_state.h"

#include <QRandomGenerator>

namespace vesk::sandbox {

QString ServiceState::mailCode(const QString& email) {
  const QString code = QString::number(QRandomGenerator::system()->bounded(100'000, 1'000'000));
  mailedCodes.insert(email, code);
  announce(QString("Code for %1: %2").arg(email, code));
  return code;
}

}  // namespace vesk::sandbox
