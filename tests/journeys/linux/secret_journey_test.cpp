// The secrets that the client holds never reach its logs, nor the events and the log uploads that it sends:
// not while it signs in, connects, shows every page and disconnects.

#include <gtest/gtest.h>
#include <zlib.h>

#include "base/files.h"
#include "base/text.h"
#include "features/connection/notifier/connection_notifier.h"
#include "features/control_plane/data/client_events.h"
#include "features/control_plane/data/stored_settings.h"
#include "features/diagnostics/diag_log.h"
#include "features/log/log_repository.h"
#include "features/profile/notifier/active_profile.h"
#include "features/shell/widget/navigation.h"
#include "sandbox/service/demo_data.h"
#include "sandbox/service/service.h"
#include "support/log_capture.h"
#include "support/whole_client.h"

namespace vesk {
namespace {

constexpr char kWarpKey[] = "7xQ2-warp-license-k3y";
constexpr char kNodeCredential[] = "0f3c9a51-7d2e-4b8a-9c61-2e5d8f4a7b13";

// Secrets that this run would not otherwise hold: a node to fall back on, and a WARP licence.
void storeSecrets(ClientRun& run) {
  await(run.preferences().setString("warp-license-key", kWarpKey));
  await(run.preferences().setStringList(
      kBootstrapNodesKey,
      {concat("vless://", kNodeCredential, "@127.0.0.9:443?security=tls&type=ws#spare")}));
}

QString logFiles(const WholeClient& app) {
  const LogPathResolver& paths = app.get(logPathResolverProvider);
  QString text;
  for (const QString& path : {paths.appFile(), paths.coreFile()}) {
    if (QFile::exists(path)) text += QString::fromUtf8(readFile(path));
  }
  return text;
}

QByteArray gunzip(const QByteArray& packed) {
  z_stream stream{};
  if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK) return {};
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
  stream.avail_in = uInt(packed.size());
  QByteArray unpacked;
  int status = Z_OK;
  while (status == Z_OK) {
    char piece[16384];
    stream.next_out = reinterpret_cast<Bytef*>(piece);
    stream.avail_out = sizeof piece;
    status = inflate(&stream, Z_NO_FLUSH);
    unpacked.append(piece, qsizetype(sizeof piece - stream.avail_out));
  }
  inflateEnd(&stream);
  return status == Z_STREAM_END ? unpacked : QByteArray();
}

// What the service received of the client's events, as they were sent, and of its uploaded logs, unpacked.
QString reported(const sandbox::Service& service) {
  QString text;
  for (const sandbox::Request& event : service.journal("/api/client/event"))
    text += QString::fromUtf8(event.body);
  for (const sandbox::Request& upload : service.journal("/api/client/log")) {
    const QByteArray packed = QByteArray::fromBase64(upload.textOr("gz").toLatin1());
    EXPECT_FALSE(gunzip(packed).isEmpty()) << "an upload that is no gzip";
    text += QString::fromUtf8(gunzip(packed)) + upload.textOr("note");
  }
  return text;
}

TEST(FaultJourney, MarkedSecretsReachNoLog) {
  WholeClient app({.prepare = storeSecrets});
  ASSERT_TRUE(app.connect());
  const auto profile = app.get(activeProfileProvider).profile().get();
  ASSERT_TRUE(profile);

  const QStringList secrets{sandbox::kDemoPassword, kWarpKey, kNodeCredential, profile->url,
                            app->preferences().getString("vesk_token").value_or("")};
  ASSERT_FALSE(secrets.contains("")) << "the client is signed in";

  {
    // Every level, also below what the file keeps.
    LogCapture log;
    Navigation& navigation = app.get(navigationProvider);
    for (const Page page : enumValues<Page>()) {
      navigation.go(page,
                    page == Page::profileDetails ? RouteParameters{{"id", profile->id}} : RouteParameters());
      settleViews();
    }
    await(app.get(connectionNotifierProvider).toggleConnection());
    EXPECT_FALSE(log.text.isEmpty());
    for (const QString& secret : secrets) EXPECT_FALSE(log.text.contains(secret)) << secret.toStdString();
  }
  const QString written = logFiles(app);
  EXPECT_FALSE(written.isEmpty());
  for (const QString& secret : secrets) EXPECT_FALSE(written.contains(secret)) << secret.toStdString();

  // The log as the support chat and the feedback send it, and every event that was queued.
  ASSERT_TRUE(await(DiagLog::upload(app, "It drops at night")));
  app.get(clientEventsProvider).reportClientEvent({"run_done"});
  ASSERT_TRUE(eventually([&] { return reported(*app.service).contains("run_done"); }));
  const QString sent = reported(*app.service);
  for (const QString& secret : secrets) EXPECT_FALSE(sent.contains(secret)) << secret.toStdString();
}

}  // namespace
}  // namespace vesk
