#include "core/localization/translations.h"

#include "base/observable.h"

#include <list>

namespace vesk {
namespace {

// Trees are kept, so that a reference from t() survives a change of language.
const Translations& treeOf(AppLocale locale, const TextAddresses& addresses) {
  static std::list<Translations> trees;
  for (const Translations& tree : trees) {
    if (tree.locale() == locale && tree.addresses() == addresses) return tree;
  }
  return trees.emplace_back(Translations::build(locale, addresses));
}

State<const Translations*>& currentTree() {
  static State<const Translations*> tree;
  return tree;
}

}  // namespace

Translations::Translations(TextSource source) : TextTree(source), m_source(std::move(source)) {}

Translations Translations::build(AppLocale locale, const TextAddresses& addresses) {
  return Translations({locale, builtInTexts(TextTable::tree, toText(locale)), addresses});
}

const Translations& t() {
  const Translations* tree = currentTree().get();
  return tree ? *tree : treeOf(AppLocale::en, {});
}

void setTranslations(AppLocale locale, const TextAddresses& addresses) {
  currentTree().set(&treeOf(locale, addresses));
}

}  // namespace vesk
