/*
 * Takes an installer from its address to a started installation, or answers fallbackToBrowser so
 * that the caller can open the address instead. downloadAndInstall queues run, which prepares the
 * folder, lets obtain fetch the manifest and the file, and then hands the file to the launcher.
 * File checks go through m_files, away from the awaited downloads. Each end of run passes through
 * one report lambda, which writes the log line and gives the outcome.
 */
#include "features/app_update/data/windows_update_service.h"

#include "core/deployment/deployment.h"
#include "core/directories/app_directories.h"
#include "core/logger/logger.h"
#include "features/app_update/data/download_addresses.h"
#include "platform/installer_launcher.h"

namespace vesk {
namespace {

using Outcome = WindowsUpdateOutcome;

constexpr Logger loggy{"WindowsUpdateService"};

// An outcome that is neither installed nor cancelled, fallbackToBrowser included, is logged as a
// failed launch.
const char* reasonOf(Outcome outcome) {
  if (outcome == Outcome::installed) return "installed";
  return outcome == Outcome::cancelled ? "uac_cancelled" : "install_launch_failed";
}

}  // namespace

Task<Outcome> WindowsUpdateService::downloadAndInstall(QString version, QString url,
                                                       InstallProgress progress) {
  // This answer is given before the queue, so it does not wait for a run that is under way.
  if (!m_container.get(installerLauncherProvider).canInstall()) return readyTask(Outcome::fallbackToBrowser);
  // The lambda copies the arguments, because a queued run may start long after this call has
  // returned.
  return m_runs.run([=, this] { return run(version.trimmed(), url, progress); });
}

Task<Outcome> WindowsUpdateService::run(QString version, QString url, InstallProgress progress) {
  const Stopwatch stopwatch(m_container.get(clockProvider));
  const InstallerFile file(m_container.get(appDirectoriesProvider).tempDir, version);
  const QStringList candidates = buildCandidateUrls(m_container, url);
  InstallerDownload download(m_container.get(httpClientProvider), candidates);
  const auto onProgress = [progress](double fraction) { progress.setFraction(fraction); };
  // The report lambda reads this by reference at the end of the run, so a launcher that throws is
  // still logged with verified=true.
  bool verified = false;
  const auto report = [&](const UpdateProblem& end, Outcome outcome = Outcome::fallbackToBrowser) {
    loggy.info("windows update report: reason=", end.reason, " ms=", stopwatch.milliseconds(),
               " attempts=", download.attempts, " resumed=", download.resumed, " verified=", verified,
               " err=", end.err);
    return outcome;
  };

  try {
    co_await m_files.run([file] { file.prepareFolder(); });
    if (candidates.isEmpty()) co_return report({"no_url"});
    if (const auto ready = co_await obtain(file, download, version, onProgress); !ready)
      co_return report(ready.error());

    verified = true;
    progress.startInstaller();
    const Outcome outcome = co_await launchWindowsInstaller(m_container, file.path());
    co_return report({reasonOf(outcome)}, outcome);
  } catch (const std::exception& error) {
    loggy.warning("windows in-app update failed -> browser fallback", std::current_exception());
    co_return report({"exception", error.what()});
  }
}

// Succeeds only when the file is exactly what a signed manifest describes.
Task<Result<void, UpdateProblem>> WindowsUpdateService::obtain(InstallerFile file,
                                                               InstallerDownload& download, QString version,
                                                               InstallerDownload::OnProgress onProgress) {
  auto manifest =
      co_await download.resolveFromCandidates(version, m_container.get(deploymentProvider).releaseKeys);
  if (!manifest) co_return fail(manifest.error());
  // When the file at hand is already ready for this manifest, nothing is downloaded, and progress
  // has to be set to full by hand.
  if (co_await m_files.run([file, manifest] { return file.isReady(*manifest); })) {
    onProgress(1.0);
    co_return {};
  }

  // The marker goes before the download starts, so a download that breaks off leaves no marker
  // beside a partial file.
  file.removeMarker();
  const auto size = co_await download.downloadWithFailover(file.path(), manifest->size, onProgress);
  if (!size) co_return fail(size.error());
  // A manifest may come without a size. From here on it holds the one that the download gave, and
  // accept works with that.
  manifest->size = *size;
  const auto accepted = co_await m_files.run([file, manifest] { return file.accept(*manifest); });
  if (!accepted && accepted.error().reason == "sha_mismatch") {
    loggy.warning("windows installer sha mismatch (", QString(accepted.error().err).replace('=', ' '), ")");
  }
  co_return accepted;
}

}  // namespace vesk
