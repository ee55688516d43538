#include "platform/win32/user_registry.h"

#include <windows.h>

namespace vesk::user_registry {
namespace {

const wchar_t* wide(const QString& text) {
  return reinterpret_cast<const wchar_t*>(text.utf16());
}

std::optional<QByteArray> read(const QString& key, const QString& name, DWORD types) {
  DWORD size = 0;
  const auto get = [&](void* target) {
    return RegGetValueW(HKEY_CURRENT_USER, wide(key), wide(name), types, nullptr, target, &size) ==
           ERROR_SUCCESS;
  };
  if (!get(nullptr)) return std::nullopt;
  QByteArray data(size, 0);
  if (!get(data.data())) return std::nullopt;
  return data.left(size);
}

}  // namespace

std::optional<QString> text(const QString& key, const QString& name) {
  const auto data = read(key, name, RRF_RT_REG_SZ);  // Always ends in a zero.
  if (!data) return std::nullopt;
  return QString::fromWCharArray(reinterpret_cast<const wchar_t*>(data->constData()));
}

std::optional<QByteArray> bytes(const QString& key, const QString& name) {
  return read(key, name, RRF_RT_ANY);
}

bool setText(const QString& key, const QString& name, const QString& text) {
  const auto size = DWORD((text.size() + 1) * sizeof(wchar_t));
  return RegSetKeyValueW(HKEY_CURRENT_USER, wide(key), wide(name), REG_SZ, wide(text), size) == ERROR_SUCCESS;
}

bool remove(const QString& key, const QString& name) {
  const LSTATUS status = RegDeleteKeyValueW(HKEY_CURRENT_USER, wide(key), wide(name));
  return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND;
}

}  // namespace vesk::user_registry
