#include "support/test_container.h"

#include "core/localization/auth_i18n.h"
#include "core/localization/translations.h"
#include "core/logger/logger_controller.h"
#include "core/model/environment.h"

namespace vesk {
namespace {

template <class Fake, class T>
Fake& install(Container& container, const Provider<T>& provider) {
  return static_cast<Fake&>(container.override(provider, std::make_shared<Fake>()));
}

AppDirectories directoriesIn(const QTemporaryDir& folder) {
  QDir(folder.path()).mkdir("temp");
  return AppDirectories::at(folder.filePath("data"), folder.filePath("temp"));
}

}  // namespace

TestContainer::TestContainer(TestFolder dataFolder, Store store)
    : HoldsFolder{std::move(dataFolder)},
      clock(install<TestClock>(*this, clockProvider)),
      directories(overrideValue(appDirectoriesProvider, directoriesIn(*folder))),
      deployment(overrideValue(deploymentProvider, {})),
      urls(install<RecordingUrlOpener>(*this, urlOpenerProvider)) {
  // The language belongs to the process, so an earlier container may have left its own.
  AuthI18n::reset();
  setTranslations(AppLocale::en);

  overrideValue(environmentProvider, Environment::prod);
  if (store == Store::closed) return;
  get(loggerControllerProvider).preInit();  // CTest shows the log of a test that fails.
  await(preferences().open());
}

}  // namespace vesk
