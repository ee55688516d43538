#include "core/deployment/deployment_reader.h"

#include <QUrl>

#include "base/base64.h"
#include "base/text.h"

namespace vesk {

using Form = DeploymentReader::Form;

constinit const Form DeploymentReader::text{"a text", [](const QString& value) { return !value.isEmpty(); }};

constinit const Form DeploymentReader::host{
    "a host name in lower case", [](const QString& value) {
      return !value.isEmpty() && QUrl("//" + value, QUrl::StrictMode).host(QUrl::FullyEncoded) == value;
    }};

constinit const Form DeploymentReader::link{"a link",
                                            [](const QString& value) { return value.indexOf("://") > 0; }};

constinit const Form DeploymentReader::httpsUrl{"an https address", [](const QString& value) {
                                                  const QUrl url(value);
                                                  return url.isValid() && url.scheme() == "https" &&
                                                         !url.host().isEmpty() && url.userInfo().isEmpty();
                                                }};

constinit const Form DeploymentReader::publicKey{
    "a key of 32 bytes in Base64", [](const QString& value) {
      return decodeBase64(withBase64Padding(value)).value_or(QByteArray()).size() == 32;
    }};

DeploymentReader::DeploymentReader(const QByteArray& json) : m_unread(parseJson(json)) {
  if (!m_unread.is_object()) throw FormatError("the file must hold a JSON object");
}

void DeploymentReader::read(const char* name, QString& value, const Form& form) {
  const Json given = take(name);
  if (given.is_null()) return;
  const auto parsed = jsonAs<QString>(given);
  if (!parsed || !form.accepts(*parsed)) return report(concat("\"", name, "\" must be ", form.description));
  value = *parsed;
}

void DeploymentReader::read(const char* name, QStringList& values, const Form& form) {
  const Json given = take(name);
  if (given.is_null()) return;
  const auto parsed = jsonAs<QStringList>(given);
  if (!parsed || !std::ranges::all_of(*parsed, form.accepts)) {
    return report(concat("\"", name, "\" must be a list, each entry ", form.description));
  }
  values = *parsed;
}

QStringList DeploymentReader::problems() const {
  QStringList all = m_problems;
  for (const auto& entry : m_unread.items()) all.append(concat("\"", entry.key(), "\" is no known field"));
  return all;
}

Json DeploymentReader::take(const char* name) {
  Json value = field(m_unread, name);
  m_unread.erase(name);
  return value;
}

}  // namespace vesk
