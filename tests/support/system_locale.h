// Stands in for the operating system's locale while it lives.
#pragma once

#include <QLocale>

namespace vesk {

class SystemLocale {
public:
  explicit SystemLocale(const QString& name) { QLocale::setDefault(QLocale(name)); }
  ~SystemLocale() { QLocale::setDefault(m_previous); }

private:
  QLocale m_previous;
};

}  // namespace vesk
