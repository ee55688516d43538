#include "features/profile/data/profile_repository.h"

#include <QUuid>

#include "base/base64.h"
#include "base/files.h"
#include "core/deployment/deployment.h"
#include "core/logger/logger.h"
#include "features/healing/data/node_block_reporter.h"
#include "features/healing/model/cdn_edges.h"
#include "features/profile/data/import_failure_report.h"
#include "features/profile/data/profile_mapper.h"
#include "features/profile/data/subscription_downloader.h"
#include "features/profile/model/profile_parser.h"
#include "features/settings/data/config_option_repository.h"
#include "kestrincore/kestrin_core_service.h"

namespace vesk {
namespace {

constexpr Logger loggy{"ProfileRepository"};

template <class T>
Task<ProfileResult<T>> guarded(Task<T> task) {
  co_return (co_await settled(task)).map_error(ProfileFailure::from);
}

ProfileEntity newProfile(ProfileType type, bool active) {
  return {.type = type, .id = QUuid::createUuid().toString(QUuid::WithoutBraces), .active = active};
}

// The configuration and its side files all hold the nodes' credentials. A temporary file is its user's to
// remove.
void removeFilesOf(const QString& id, const QDir& directory) {
  for (const QString& name : directory.entryList(QDir::Files)) {
    if (name.startsWith(id + '.') && !name.contains(".tmp.json")) removeFile(directory.filePath(name));
  }
}

}  // namespace

ProfileRepository::ProfileRepository(Container& container)
    : m_container(container),
      m_dao(container.get(profileDataSourceProvider)),
      m_paths(container.get(profilePathResolverProvider)),
      m_serviceDomain(container.get(deploymentProvider).serviceDomain) {}

ProfileResult<> ProfileRepository::init() {
  if (QDir().mkpath(m_paths.directory())) return {};
  return fail(ProfileFailure::unexpected("Cannot create " + m_paths.directory()));
}

Task<ProfileResult<std::optional<ProfileEntity>>> ProfileRepository::getById(QString id) {
  co_return co_await guarded(find(m_dao.getById(id)));
}

Stream<ProfileResult<QList<ProfileEntity>>> ProfileRepository::watchAll() {
  const auto toEntities = [this](const QList<ProfileEntry>& rows) {
    QList<ProfileEntity> profiles;
    for (const ProfileEntry& row : rows) profiles.append(toEntity(row, m_serviceDomain));
    return profiles;
  };
  return handleExceptions(m_dao.watchAll(SortMode::ascending).map(toEntities), ProfileFailure::from);
}

Task<QList<ProfileEntity>> ProfileRepository::allOrNone() {
  co_return (co_await watchAll().first()).value_or(QList<ProfileEntity>());
}

Task<ProfileResult<>> ProfileRepository::upsertRemote(QString url, UpsertOptions options) {
  TaskQueue& queue = m_imports.try_emplace(subUuidOf(url).value_or(url), this).first->second;
  const auto result = co_await guarded(queue.run([&] { return importRemote(url, options); }));
  if (!result) reportImportFailure(m_container, url, result.error());
  co_return result;
}

Task<ProfileResult<>> ProfileRepository::addLocal(QString content) {
  const auto added = co_await settled(importLocal(content));
  co_return added.map_error([](const ErrorPtr& error) { return ProfileFailure::unexpected(error); });
}

Task<ProfileResult<>> ProfileRepository::offlineUpdate(ProfileEntity profile, QString content) {
  co_return co_await guarded(storeEdited(profile, content));
}

Task<ProfileResult<QString>> ProfileRepository::generateConfig(QString id) {
  const auto generated = co_await guarded(
      m_container.get(kestrinCoreServiceProvider).generateFullConfigByPath(m_paths.file(id)));
  if (!generated) co_return fail(generated.error());
  co_return generated->map_error([](const QString& text) { return ProfileFailure::unexpected(text); });
}

Task<ProfileResult<QString>> ProfileRepository::getRawConfig(QString id) {
  co_return co_await guarded(
      m_files.run([path = m_paths.file(id)] { return QString::fromUtf8(readFile(path)); }));
}

Task<ProfileResult<>> ProfileRepository::setAsActive(QString id) {
  co_return co_await guarded(m_dao.edit(id, {.active = true}));
}

Task<ProfileResult<>> ProfileRepository::deleteById(QString id, bool isActive) {
  co_return co_await guarded(m_commits.run([&]() -> Task<void> {
    co_await m_dao.deleteById(id, isActive);
    co_await m_files.run([id, directory = m_paths.directory()] { removeFilesOf(id, directory); });
  }));
}

Task<std::optional<ProfileEntity>> ProfileRepository::find(Task<ProfileDao::Row> row) {
  const auto entry = co_await row;
  co_return entry ? std::optional(toEntity(*entry, m_serviceDomain)) : std::nullopt;
}

Task<std::optional<ProfileEntity>> ProfileRepository::findByAddress(QString url) {
  auto profile = co_await find(m_dao.getByUrl(url));
  if (const auto uuid = subUuidOf(url); !profile && uuid) {
    profile = co_await find(m_dao.getBySubUuid(*uuid));
    if (profile) loggy.info("upsertRemote: matched existing profile by sub uuid (domain rotated)");
  }
  co_return profile;
}

Task<void> ProfileRepository::importRemote(QString url, UpsertOptions options) {
  const auto stored = co_await findByAddress(url);
  if (stored && stored->url != url) loggy.info("upsertRemote: migrating profile url to rotated domain");
  ProfileEntity profile = stored.value_or(newProfile(ProfileType::remote, options.activateIfNew));
  profile.url = url;
  if (options.userOverride) profile.userOverride = options.userOverride;

  co_await withTempFile(profile.id, [&](QString tempPath) -> Task<void> {
    const DownloadedProfile downloaded = co_await m_container.get(subscriptionDownloaderProvider)
                                             .downloadProfile(url, tempPath, options.cancelToken);
    profile.populatedHeaders = ProfileParser::populateHeaders(downloaded.content, downloaded.headers);
    co_await store(profile, downloaded.content, tempPath, stored ? Storing::update : Storing::insert);
    if (!isBootstrapProfile(profile)) co_await studyNodes(profile.id, downloaded.content);
  });
}

// Keeps the subscription's spare edges, and has the service told which of its nodes are blocked here.
Task<void> ProfileRepository::studyNodes(QString id, QString content) {
  const QStringList targets = co_await m_files.run([path = m_paths.file(id), content] {
    if (QFile::exists(path)) (void)attempt([&] { persistCdnSpareEdges(path, content); });
    return NodeBlockReporter::extractHostPorts(safeDecodeBase64(content));
  });
  m_container.get(nodeBlockReporterProvider).probeAndReport(targets);
}

Task<void> ProfileRepository::importLocal(QString content) {
  ProfileEntity profile = newProfile(ProfileType::local, true);
  profile.populatedHeaders = ProfileParser::populateHeaders(content);
  co_await withTempFile(profile.id, [&](QString tempPath) -> Task<void> {
    const QString expanded = co_await m_container.get(subscriptionDownloaderProvider)
                                 .expandRemoteLinesInParallel(content, tempPath, {});
    co_await store(profile, expanded, tempPath, Storing::insert);
  });
}

Task<void> ProfileRepository::storeEdited(ProfileEntity edited, QString content) {
  auto profile = co_await find(m_dao.getById(edited.id));
  if (!profile || profile->type != edited.type) throw ProfileFailure::notFound();
  if (!edited.userOverride) loggy.warning("Updaing profile content with \"userOverride\" == null");
  profile->userOverride = edited.userOverride;
  co_await withTempFile(profile->id, [&](QString tempPath) -> Task<void> {
    co_await m_files.run([tempPath, content] { replaceFile(tempPath, content.toUtf8()); });
    co_await store(*profile, content, tempPath, Storing::update);
  });
}

Task<void> ProfileRepository::withTempFile(QString id, std::function<Task<void>(QString)> use) {
  QString path = m_paths.tempFile(id);
  for (int count = 2; m_tempFilesInUse.contains(path); ++count)
    path = m_paths.tempFile(concat(id, ".", count));
  m_tempFilesInUse.insert(path);
  const Task<void> used = use(path);
  co_await settled(used);
  co_await m_files.run([path] { QFile::remove(path); });
  m_tempFilesInUse.remove(path);
  used.result();
}

Task<void> ProfileRepository::store(ProfileEntity profile, QString content, QString tempPath,
                                    Storing storing) {
  profile = ProfileParser::parse(profile, content, m_serviceDomain);
  co_await m_commits.run([&]() -> Task<void> {
    // Deleted during the download: its file must not come back.
    if (storing == Storing::update && !co_await m_dao.getById(profile.id)) co_return;
    co_await validateConfig(m_paths.file(profile.id), tempPath, profile.profileOverride);
    profile.lastUpdate = m_container.get(clockProvider).now();
    co_await (storing == Storing::insert ? m_dao.insert(toInsertEntry(profile))
                                         : m_dao.edit(profile.id, toUpdateEntry(profile)));
  });
}

Task<void> ProfileRepository::validateConfig(QString path, QString tempPath,
                                             std::optional<QString> profileOverride) {
  const auto options = m_container.get(configOptionRepositoryProvider).fullOptionsOverrided(profileOverride);
  if (!options) throw ProfileFailure::invalidConfig(options.error());

  KestrinCoreService& core = m_container.get(kestrinCoreServiceProvider);
  CoreResult accepted = co_await core.changeOptions(*options);
  if (accepted) accepted = co_await core.validateConfigByPath(path, tempPath);
  if (!accepted) throw ProfileFailure::invalidConfig(accepted.error());
}

}  // namespace vesk
