// The text tree of the user interface (translations/tree/):
//
//   t().errors.connection.timeout
//   t().pages.proxies.delay.result(120)
//   t().common.interval.day(3)
//   t().intro.termsAndPolicyCaution(linkTo(termsUrl))
//
// A segment that is a C++ keyword ends in an underscore: t().common.delete_.
#pragma once

#include "core/localization/text_source.h"
#include "text_tree.h"

namespace vesk {

class Translations : public TextTree {
public:
  explicit Translations(TextSource source);

  static Translations build(AppLocale locale, const TextAddresses& addresses = {});

  AppLocale locale() const { return m_source.locale(); }
  const TextAddresses& addresses() const { return m_source.addresses(); }

  // The value of a dotted key; nothing for an unknown key or the path of an inner node.
  std::optional<TextValue> operator[](const QString& key) const { return m_source.find(key); }

private:
  TextSource m_source;
};

// The tree of the current locale, English at first. A `watch` or `Observable` that reads it follows the
// language. The reference stays valid for the life of the process.
const Translations& t();

// For `LocalePreferences`, which keeps the service texts and the stored choice in step with it.
void setTranslations(AppLocale locale, const TextAddresses& addresses = {});

}  // namespace vesk
