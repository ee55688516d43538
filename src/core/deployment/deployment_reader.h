// Reads and checks the fields of deployment.json, and names the field in each complaint.
#pragma once

#include <QStringList>

#include "base/json.h"

namespace vesk {

class DeploymentReader {
public:
  struct Form {
    const char* description;
    bool (*accepts)(const QString&);
  };

  static const Form text;
  static const Form host;
  static const Form link;  // Of any scheme.
  static const Form httpsUrl;
  static const Form publicKey;  // 32 bytes in Base64.

  // Throws a FormatError unless `json` is an object.
  explicit DeploymentReader(const QByteArray& json);

  // An absent field leaves `value` as it is, and so does a malformed one.
  void read(const char* name, QString& value, const Form& form);
  void read(const char* name, QStringList& values, const Form& form);

  // Among them the fields that nothing read, which are most likely misspelt.
  QStringList problems() const;

private:
  Json take(const char* name);
  void report(const QString& problem) { m_problems.append(problem); }

  Json m_unread;
  QStringList m_problems;
};

}  // namespace vesk
