#include "base/error.h"

#include <QtDebug>
#include <utility>

namespace vesk {
namespace {

UncaughtErrorHook uncaughtErrorHook;

}  // namespace

QString toText(const ErrorPtr& error) {
  QString text = error ? "Unknown error" : "null";
  visitError<std::exception>(error,
                             [&](const std::exception& known) { text = QString::fromUtf8(known.what()); });
  return text;
}

void reportUncaught(const ErrorPtr& error) {
  if (isError<Abandoned>(error)) return;
  if (uncaughtErrorHook) {
    uncaughtErrorHook(error);
  } else {
    qWarning().noquote() << "Uncaught error:" << toText(error);
  }
}

UncaughtErrorHook exchangeUncaughtErrorHook(UncaughtErrorHook hook) {
  return std::exchange(uncaughtErrorHook, std::move(hook));
}

}  // namespace vesk
