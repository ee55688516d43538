// A container as a test needs it: its own folders, a clock to advance, an open preference store, and a record
// of the links that it opened.
#pragma once

#include <QTemporaryDir>

#include "core/deployment/deployment.h"
#include "core/directories/app_directories.h"
#include "core/preferences/preference_store.h"
#include "platform/url_opener.h"
#include "support/test_clock.h"
#include "support/waiting.h"

namespace vesk {

// A folder that outlives a container, for tests that restart the client.
using TestFolder = std::shared_ptr<QTemporaryDir>;

inline TestFolder makeTestFolder() {
  return std::make_shared<QTemporaryDir>();
}

struct RecordingUrlOpener : UrlOpener {
  bool canOpen(const QUrl& url) const override { return !unknownSchemes.contains(url.scheme()); }
  Task<bool> open(QUrl url) override {
    opened.append(url.toString(QUrl::FullyEncoded));
    return readyTask(true);
  }

  QStringList unknownSchemes;
  QStringList opened;
};

namespace detail {

struct HoldsFolder {
  TestFolder folder;
};

}  // namespace detail

class TestContainer : public detail::HoldsFolder, public Container {
public:
  // Closed leaves the preference store and the logger for the start-up sequence to open.
  enum class Store { open, closed };

  explicit TestContainer(TestFolder dataFolder = makeTestFolder(), Store store = Store::open);

  PreferenceStore& preferences() { return get(sharedPreferencesProvider); }
  QString path(const QString& name) const { return directories.baseDir.filePath(name); }

  TestClock& clock;
  AppDirectories& directories;
  Deployment& deployment;  // Empty; fill it in before the services that read it are made.
  RecordingUrlOpener& urls;
};

}  // namespace vesk
