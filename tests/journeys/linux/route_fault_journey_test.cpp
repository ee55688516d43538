// Every route of the service answers badly in each way there is, while the screen that asks it is open: with
// wrong types, nulls, a portal's page, a cut body and silence. The client lives on, takes none of it for a
// good answer, and takes the next good answer as it comes.

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include "base/files.h"
#include "base/worker.h"
#include "core/localization/auth_i18n.h"
#include "core/notification/in_app_notification_controller.h"
#include "features/account/data/account_devices.h"
#include "features/account/data/user_info.h"
#include "features/app_update/data/app_update_repository.h"
#include "features/app_update/data/windows_update_service.h"
#include "features/app_update/model/app_update_state.h"
#include "features/app_update/notifier/appcast_prompter.h"
#include "features/auth/data/account_security.h"
#include "features/auth/data/auth_service.h"
#include "features/auth/data/device_registration.h"
#include "features/auth/data/session.h"
#include "features/auth/data/sign_in.h"
#include "features/checkout/data/orders.h"
#include "features/checkout/data/plans.h"
#include "features/checkout/data/traffic_packs.h"
#include "features/control_plane/data/client_events.h"
#include "features/control_plane/data/endpoint_discovery.h"
#include "features/diagnostics/diag_log.h"
#include "features/healing/data/isp_line_filter.h"
#include "features/healing/data/node_block_reporter.h"
#include "features/healing/notifier/egress_check.h"
#include "features/nodes/data/node_catalogue.h"
#include "features/notices/data/service_notices.h"
#include "features/profile/data/account_subscription.h"
#include "features/profile/data/free_profiles_source.h"
#include "features/profile/data/profile_repository.h"
#include "features/profile/model/free_profiles.h"
#include "features/profile/notifier/active_profile.h"
#include "features/rewards/data/invitations.h"
#include "features/rewards/data/task_service.h"
#include "features/shell/widget/navigation.h"
#include "features/support/data/support_tickets.h"
#include "platform/installer_launcher.h"
#include "sandbox/service/demo_data.h"
#include "sandbox/service/service.h"
#include "support/tracing_transport.h"
#include "support/whole_client.h"

namespace vesk {
namespace {

using sandbox::Spoil;

// What the client makes of an answer: what it shows or keeps, or none when it sees a failure.
using Outcome = std::optional<Json>;
// Where the caller tells nobody what came of it.
const Outcome kUntold = Json("untold");

// Declared ahead because Route holds a pointer to a function that takes the fixture, while the
// fixture is itself parameterised by Route.
class RouteFaultJourney;

// One row of the table below. Rows are filled by position, so a new field belongs at the end with
// a default, and a row that sets a late field must spell out the ones before it.
struct Route {
  const char* method;
  // Serves as the script's target, as the pattern for counting requests in the journal, and as
  // part of the test's name. A part in braces, such as {order}, stands for whatever the client
  // puts there.
  const char* path;    // The route's pattern.
  const char* caller;  // Who asks it.
  Page page;           // Open while it is asked.
  // A plain function pointer, so the lambdas in the table can capture nothing: whatever an act
  // needs comes through the fixture, and whatever must outlast one call is a static. An act
  // returns none for a failure the caller sees.
  Task<Outcome> (*act)(RouteFaultJourney&);
  // Makes the client come to this route: the routes it would ask first fail.
  QStringList failFirst = {};
  // The test then calls start() twice per fault, before the bad answer and before the good one, so
  // neither meets what the other left behind.
  bool once = false;  // The act can be taken once by a client: each fault gets a new one.
  // Whether the client starts with a session. Rows that show the sign-in page keep the default
  // too, so their acts begin signed in unless the row says otherwise.
  bool signedIn = true;
  // What the screen says when there is nothing to show: a bad answer must not bring it.
  QString nothing = {};
  // The screen reads a list of the wrong type as one that is left out, which is none: it shows `nothing`.
  bool wrongListIsNone = false;
};

// GoogleTest finds this by its name and argument type and prints the row with it in failure
// messages. Without it the row would show as raw bytes.
void PrintTo(const Route& route, std::ostream* out) {
  *out << route.method << ' ' << route.path << ", asked by " << route.caller;
}

// Starts installers without running them.
struct SilentLauncher : InstallerLauncher {
  bool canInstall() const override { return true; }
  Task<InstallerStart> startInstaller(QString, QString) override {
    // Reports a start with no process behind it, in a task that is already finished.
    // downloadUpdate() can so reach its `installed` outcome without anything being run.
    return readyTask(InstallerStart{InstallerStart::Outcome::started, 4242});
  }
  bool startScript(const QString&, const QMap<QString, QString>&) override { return true; }
};

// Holds one whole client with its service. The service is reached through the client, so start()
// changes both, and a reference taken from app() or service() before start() must not be used
// after it.
class RouteFaultJourney : public testing::TestWithParam<Route> {
public:
  // GoogleTest sets the parameter before it builds the fixture, so start() can read GetParam()
  // already here.
  RouteFaultJourney() { start(); }

  // Puts a new client in place of the current one. The messages in `successes` are not touched
  // here: clearing them is left to the test.
  void start() {
    m_app = std::make_unique<WholeClient>(
        ClientSetup{.signedIn = GetParam().signedIn, .prepare = [this](ClientRun& run) {
                      // Kept by the fixture as well as given to the client, since runThrough()
                      // asks it whether the open requests are all held by the service.
                      m_transport = std::make_shared<TracingTransport>(run);
                      run.override(httpTransportProvider, m_transport);
                      run.override(installerLauncherProvider, std::make_shared<SilentLauncher>());
                    }});
    m_toasts = std::make_unique<Owner>();
    m_app->get(inAppNotificationControllerProvider)
        .toasts()
        .listen(*m_toasts, [this](const InAppNotification& toast) {
          // Error messages are left out on purpose: a client may well show one for a bad answer. A
          // success message is what a bad answer must not bring.
          if (toast.type == NotificationType::success) successes.append(toast.message);
        });
  }

  WholeClient& app() const { return *m_app; }
  auto& get(const auto& provider) const { return m_app->get(provider); }
  sandbox::Service& service() const { return *m_app->service; }
  // Runs `change` on the demo account in the service.
  void onDemo(const std::function<void(sandbox::Account&)>& change) const {
    // The account is looked up on each call and must exist, as the result is dereferenced
    // unchecked. Acts use this to undo what an earlier turn did to the account.
    change(*service().state()->accounts.withEmail(sandbox::kDemoEmail));
  }

  // The client's time passes while every request it has open is one that the service holds.
  template <class T>
  T runThrough(const Task<T>& task) {
    (void)eventually([&] {
      settle();
      // Time moves only when waiting is all that is left: the task is open, no worker runs and the
      // service holds the open requests. Moved earlier, the clock could fire a timeout on an
      // answer that is still on its way. The step goes straight to the next alarm, so a timeout
      // due in 15 seconds takes one step; with no alarm set it is one second.
      if (!task.isDone() && !Worker::isAnyRunning() && m_transport->isAllHeld(service()))
        app()->clock.advance(app()->clock.untilNextAlarm().value_or(1s));
      return task.isDone();
    });
    return task.result();
  }

  // Counts over the whole journal of the current service, so a caller compares two counts instead
  // of expecting a fixed one. The method has to match too, because GET and POST of /api/tickets
  // are separate rows with one path.
  qsizetype asked(const Route& route) const {
    return std::ranges::count_if(service().journal(), [&](const sandbox::Request& request) {
      return request.method == route.method && sandbox::Router::matches(route.path, request.path);
    });
  }

  // One full turn: opens the page, then runs the act to its end and returns what the caller made
  // of it. The page is reached by way of another one, home or, for home itself, settings, so that
  // going to it is a real change.
  Outcome take(const Route& route) {
    // Set again on each turn because the test clears the scripts between the bad answer and the
    // good one. Without these failures the client would be served by an earlier route and not come
    // to this one.
    for (const QString& path : route.failFirst)
      service().script({.path = path, .response = sandbox::htmlResponse(503, "Busy")});
    // Opened anew, the screen asks for itself too.
    get(navigationProvider).go(route.page == Page::home ? Page::settings : Page::home);
    get(navigationProvider).go(route.page);
    settleViews();
    // The act starts only once the page has settled. A bad answer scripted by the test can
    // therefore meet the page's own request as well as the act's.
    return runThrough(route.act(*this));
  }

  // Texts of the success messages shown, filled by the listener that start() sets up.
  QStringList successes;

private:
  std::unique_ptr<WholeClient> m_app;
  std::shared_ptr<TracingTransport> m_transport;
  // Owns the listener on the client's messages. Declared after the client, so it is destroyed
  // first when the fixture goes.
  std::unique_ptr<Owner> m_toasts;
};

// A first good turn gives the value to compare with. Then, for each kind of fault, one turn with
// the bad answer is followed by one with a good answer on the same client, or on a new one for a
// `once` row.
TEST_P(RouteFaultJourney, NoBadAnswerIsTakenForAGoodOneAndTheNextGoodOneIs) {
  const Route& route = GetParam();
  // What the screen may go on showing: a read may keep its last good answer.
  Outcome before = take(route);
  // A route that fails even with good answers would pass the checks on bad ones for the wrong
  // reason, so the test stops here.
  ASSERT_TRUE(before) << "the route does not work even when it answers well";
  for (const Spoil spoil : enumValues<Spoil>()) {
    SCOPED_TRACE(toText(spoil).toStdString());
    // Has to come before the count below: a new client brings its own service, and a count from
    // the old journal would mean nothing for it.
    if (route.once) start();
    const qsizetype asks = asked(route);
    // Bound to the method as well as the path, so the other requests an act needs still get good
    // answers. With POST /api/tickets spoiled, for example, the GET that lists the tickets works.
    service().script({.path = route.path, .spoil = spoil, .method = route.method});

    const Outcome spoiled = take(route);
    // A JSON answer of the wrong shape is handed on to the screen, which reads what it can of it.
    const bool shaped = spoil == Spoil::wrongTypes || spoil == Spoil::nulls;
    // A read may give its last good answer again, for instance from a cache. For other methods the
    // same value would claim that an action went through, so it does not count. QString makes this
    // a comparison of text: two plain char pointers would be compared by address.
    const bool kept = route.method == QString("GET") && spoiled == before;
    // Passes in four cases: the caller saw a failure, it reports to nobody, it kept the last good
    // read, or the JSON had the wrong shape and was passed on. A cut body that yields a value
    // other than the last good one fits none of them and fails.
    EXPECT_TRUE(!spoiled || spoiled == kUntold || kept || shaped)
        << "a bad answer taken for a good one: " << toText(*spoiled).toStdString();
    // Guards the other checks: had the client answered from its cache without asking, the bad
    // answer would not have been tried at all.
    EXPECT_GT(asked(route), asks) << "the route was not asked";
    EXPECT_TRUE(app().root().isVisible());
    EXPECT_EQ(successes, QStringList()) << "success shown for a bad answer";
    // Applies to wrong types alone. For the same row, nulls and the other faults fall to the
    // branch below, where the text for an empty list must not be on the screen.
    if (!route.nothing.isEmpty() && spoil == Spoil::wrongTypes && route.wrongListIsNone) {
      EXPECT_TRUE(app().user().comesToSee(route.nothing)) << "a list of the wrong type not read as none";
    } else if (!route.nothing.isEmpty()) {
      EXPECT_FALSE(app().user().sees(route.nothing)) << "a bad answer shown as nothing";
    }

    // The scripts go first, so that requests made from here on get good answers. Then the service
    // lets go of the ones it still holds from a silent answer.
    service().clearScripts();
    service().release();
    successes.clear();
    if (route.once) start();
    // Becomes the value to compare the next fault with. A kept read is therefore measured against
    // the latest good answer, not the first, which matters where a turn changes the account.
    before = take(route);
    EXPECT_TRUE(before) << "the next good answer was not taken";
  }
}

// The acts. Each asks its route the way its caller does, and gives what the caller makes of the answer.

Json shown(const Json& value) {
  return value;
}
// The overloads for single values stand above the templates that call them. For a type like
// QString the lookup from inside a template sees just what is declared before it, so a new
// overload belongs up here too.
Json shown(const QString& text) {
  return text;
}
// The version text stands for the whole entity: two answers that differ in other fields compare as
// equal.
Json shown(const RemoteVersionEntity& version) {
  return version.version;
}
Json shown(const TextMap& texts) {
  Json object = Json::object();
  for (auto text = texts.begin(); text != texts.end(); ++text)
    object[text.key().toStdString()] = text.value();
  return object;
}
Json shown(const FreeProfile& profile) {
  return profile.sublink;
}
// Converts item by item through the overloads above. An empty list becomes an empty array, which
// is still an outcome, so a row that must not accept it uses hasSome() instead of has().
template <class T>
Json shown(const QList<T>& list) {
  Json array = Json::array();
  for (const T& item : list) array.push_back(shown(item));
  return array;
}

// Success has one fixed value, for callers that learn no more than whether it worked.
Outcome done(bool taken) {
  return taken ? Outcome("done") : std::nullopt;
}
template <class T>
Outcome shownOr(const std::optional<T>& value) {
  return value ? Outcome(shown(*value)) : std::nullopt;
}

// The task is taken by value so that it lives in the coroutine's own frame. The acts pass
// temporaries, and a reference to one could be dead by the time the coroutine resumes.
template <class T>
Task<Outcome> has(Task<std::optional<T>> asking) {
  co_return shownOr(co_await asking);
}
template <class T, class E>
Task<Outcome> has(Task<Result<T, E>> asking) {
  const Result<T, E> result = co_await asking;
  if (!result) co_return std::nullopt;
  // A result without a value has nothing to show, and shown(*result) would not compile for it, so
  // the choice has to be made at compile time.
  if constexpr (std::is_void_v<T>) {
    co_return "done";
  } else {
    co_return shown(*result);
  }
}
// For callers that return a bare list and so have no other way to tell of a failure: empty counts
// as one. The service's good answer must hold at least one entry, or the row fails at its first
// turn.
template <class T>
Task<Outcome> hasSome(Task<QList<T>> asking) {
  const QList<T> list = co_await asking;
  co_return list.isEmpty() ? std::nullopt : Outcome(shown(list));
}
// An error text that is set means failure, so the sense is turned round here.
Task<Outcome> noError(Task<ErrorText> asking) {
  co_return done(!(co_await asking));
}
// The value passes the test's check on outcomes, so such a row is really tested by the others: the
// route was asked, the window is still there and no success was shown.
Task<Outcome> nobodyTold(Task<void> asking) {
  co_await asking;
  co_return kUntold;
}
Task<Outcome> isObject(Task<ApiResponse> asking) {
  co_return shownOr(objectOf(co_await asking));
}

QString freshEmail() {
  static int last = 0;
  return QString("fault%1@mail.example").arg(++last);
}

// Of this process alone: journeys run side by side.
QString screenshot() {
  // Static, so the folder lasts until the process ends and is removed then. The picture inside is
  // drawn once, on first use, and each later call returns the same path.
  static const QTemporaryDir folder;
  static const QString path = [] {
    const QString file = folder.filePath("screenshot.png");
    QImage(32, 24, QImage::Format_RGB32).save(file);
    return file;
  }();
  return path;
}

// Reports are paused for a while after each.
Task<Outcome> report(RouteFaultJourney& t, QStringList blocked, QStringList reachable) {
  // The row's faults run on one client, so without this step the pause after the previous report
  // would still be on.
  t.app()->clock.advance(10min);
  // Replaces the cached user record with one that holds nothing but a subscription address.
  co_await t.app()->preferences().setString(
      kCachedUserInfoKey,
      toText(Json{{"subscription_url", "https://a.example/sub/0a1b2c3d-0000-4000-8000-000000000000"}}));
  // The two rows that use this fill one list each and leave the other empty, which keeps the
  // blocked and the reachable report apart. The reporter's result is not looked at.
  co_await t.get(nodeBlockReporterProvider).reportTimeoutNodes(blocked, reachable);
  co_return kUntold;
}

// A fresh download of a new release, from its signed manifest to the installer's start.
Task<Outcome> downloadUpdate(RouteFaultJourney& t) {
  // A file left by an earlier turn could otherwise be used again, and the route would not be
  // asked.
  QDir(t.app()->directories.tempDir.filePath("vesk_update")).removeRecursively();
  t.service().state()->publishRelease("1.6.47");
  // Anything short of `installed` counts as failure, so one act serves both the manifest's row and
  // the installer's: whichever of the two is spoiled, the outcome must change.
  co_return done(co_await t.get(windowsUpdateServiceProvider).downloadAndInstall("1.6.47", {}, {}) ==
                 WindowsUpdateOutcome::installed);
}

// Places a new order on each call and gives its number, or an empty text when the order fails or
// carries no number. The row for POST /api/orders/ reads that empty text as its failure; for the
// pay-info, status and cancel rows this step is answered well, since only their own route is
// spoiled.
Task<QString> newCoinOrder(RouteFaultJourney& t) {
  const ServiceResult placed =
      co_await t.get(ordersProvider).createOrder({.planId = 5, .chain = "trc20", .token = "usdt"});
  co_return placed ? looseField<QString>(*placed, "order_no").value_or("") : QString();
}

// Puts the account's tickets back to a single one, number 1, with an answer from support that
// holds a picture. Acts that reply to the ticket or close it can thus run again on the same
// client.
void openTicket(RouteFaultJourney& t) {
  t.onDemo([](sandbox::Account& demo) {
    demo.tickets = {Json{{"id", 1},
                         {"subject", "Slow at night"},
                         {"status", "replied"},
                         {"created_at", "2026-12-28T09:30:00Z"},
                         {"replies", Json::array({{{"id", 1},
                                                   {"content", "Try Tokyo\n[img]/uploads/7.png[/img]"},
                                                   {"is_admin", true},
                                                   {"created_at", "2026-12-28T09:31:00Z"}}})}}};
  });
  // The key must equal the path inside the [img] tag above, or the chat would ask for a picture
  // the service does not have.
  t.service().state()->uploads.insert("/uploads/7.png", {"tip.png", "image/png", readFile(screenshot())});
}

const QList<Route> kRoutes{
    // Start-up, the home page and the service's own upkeep.
    {"GET", "/api/app/endpoints", "endpoint refresh", Page::home,
     [](RouteFaultJourney& t) { return nobodyTold(t.get(endpointDiscoveryProvider).refreshEndpoints()); }},
    {"GET",
     "/endpoints.json",
     "endpoint refresh, when no origin answers",
     Page::home,
     [](RouteFaultJourney& t) { return nobodyTold(t.get(endpointDiscoveryProvider).refreshEndpoints()); },
     {"/api/app/endpoints"}},
    {"GET",
     "/dns-query",
     "endpoint refresh, when no origin or mirror answers",
     Page::home,
     [](RouteFaultJourney& t) { return nobodyTold(t.get(endpointDiscoveryProvider).refreshEndpoints()); },
     {"/api/app/endpoints", "/endpoints.json"}},
    {"GET", "/api/app/version", "the about page's update check", Page::about,
     [](RouteFaultJourney& t) { return has(t.get(appUpdateRepositoryProvider).getLatestVersion()); }},
    {"GET", "/api/app/announcements", "the home page's notices", Page::home,
     [](RouteFaultJourney& t) { return has(t.get(serviceNoticesProvider).getAnnouncements()); }},
    {"POST", "/api/client/event", "every reported event", Page::home,
     [](RouteFaultJourney& t) -> Task<Outcome> {
       // The call returns nothing to wait for. The minute of client time after it gives the event
       // the chance to be sent before the turn ends.
       t.get(clientEventsProvider).reportClientEvent({"fault_probe"});
       co_await t.app()->clock.delay(1min);
       co_return kUntold;
     }},
    {"POST", "/api/client/log", "the support chat's log upload", Page::support,
     [](RouteFaultJourney& t) { return has(DiagLog::upload(t.app(), "It drops")); }},
    {"GET", "/appcast.xml", "the update prompt", Page::home,
     [](RouteFaultJourney& t) -> Task<Outcome> {
       co_await t.get(upgraderProvider).check();
       co_return kUntold;
     }},
    {"GET", "/vesk-latest.exe.txt", "the update download", Page::about, downloadUpdate},
    {"GET", "/vesk-latest.exe", "the update download", Page::about, downloadUpdate},

    // Signing in and the account's keys.
    {"POST", "/api/auth/device-register", "a start without a session", Page::authGate,
     [](RouteFaultJourney& t) -> Task<Outcome> {
       // A value in the result is the failure here, so none means the device was registered.
       co_return done(!(co_await t.get(deviceRegistrationProvider).deviceRegister()).has_value());
     }},
    {"POST", "/api/auth/refresh-token", "the home page's token renewal", Page::account,
     [](RouteFaultJourney& t) -> Task<Outcome> {
       co_return done(co_await t.get(authServiceProvider).refreshToken());
     }},
    {"POST", "/api/auth/login", "the sign-in form", Page::authGate,
     [](RouteFaultJourney& t) {
       return noError(t.get(signInProvider).login(sandbox::kDemoEmail, sandbox::kDemoPassword));
     }},
    {"POST", "/api/auth/send-code", "the sign-up form's code button", Page::authGate,
     [](RouteFaultJourney& t) -> Task<Outcome> {
       co_return done(!(co_await t.get(signInProvider).sendVerifyCode(freshEmail())).err);
     }},
    {"POST", "/api/auth/register", "the sign-up form", Page::authGate,
     [](RouteFaultJourney& t) -> Task<Outcome> {
       // The email is bound to the device's own account, which the start registers in the background.
       EXPECT_TRUE(eventually([&] { return t.get(sessionProvider).isLoggedIn(); }));
       // The new address needs a code first, and the act reads it from the mail the service sent,
       // as a user would. Only the last step is spoiled, so a failure up to there does not come
       // from the script.
       const QString email = freshEmail();
       co_await t.get(signInProvider).sendVerifyCode(email);
       const QString code = t.app().service.mailedCode(email);
       co_return done(!(co_await t.get(signInProvider).registerAccount(email, "Fault-pass-1", code)));
     }},
    {"POST",
     "/api/auth/bind-email",
     "the account page's e-mail binding",
     Page::account,
     [](RouteFaultJourney& t) -> Task<Outcome> {
       // The email is bound to the device's own account, which the start registers in the background.
       EXPECT_TRUE(eventually([&] { return t.get(sessionProvider).isLoggedIn(); }));
       // The row sets `once` and starts without a session: the address goes to the device's own
       // account, and a second turn on the same client would find that account already bound.
       const QString email = freshEmail();
       co_await t.get(signInProvider).sendVerifyCode(email);
       const QString code = t.app().service.mailedCode(email);
       co_return done(!(co_await t.get(signInProvider).bindEmail(email, "Fault-pass-1", code)).err);
     },
     {},
     true,
     false},
    {"POST", "/api/auth/pair", "pairing with another device", Page::authGate,
     [](RouteFaultJourney& t) {
       // A new code for each turn. The handle on the service's state ends with this inner lambda,
       // before the client sends its request.
       const QString code = [&] {
         const auto state = t.service().state();
         return state->issuePairingCode(*state->accounts.withEmail(sandbox::kDemoEmail));
       }();
       return noError(t.get(signInProvider).pair(code));
     }},
    {"POST", "/api/auth/recovery-code", "the account page's recovery code", Page::account,
     [](RouteFaultJourney& t) { return has(t.get(accountSecurityProvider).issueRecoveryCode()); }},
    {"POST", "/api/auth/recovery-code/confirm", "the recovery code's confirmation", Page::account,
     [](RouteFaultJourney& t) -> Task<Outcome> {
       const auto code = co_await t.get(accountSecurityProvider).issueRecoveryCode();
       // If no code was issued, an empty one is sent on, and the turn ends as a failed
       // confirmation instead of reading a missing value.
       co_return done(!(co_await t.get(accountSecurityProvider).confirmRecoveryCode(code.value_or(""))));
     }},
    {"POST", "/api/auth/recovery-code/claim", "signing in with a recovery code", Page::authGate,
     [](RouteFaultJourney& t) -> Task<Outcome> {
       // Issue, confirm, claim, in this order. The first two prepare the code for the account the
       // client is signed in to, and the claim alone gets the bad answer.
       const auto code = co_await t.get(accountSecurityProvider).issueRecoveryCode();
       co_await t.get(accountSecurityProvider).confirmRecoveryCode(code.value_or(""));
       co_return done(!(co_await t.get(signInProvider).claimRecoveryCode(code.value_or(""))));
     }},

    // Nodes and the subscription.
    {"GET", "/api/user/subscription", "the account's profile", Page::proxies,
     [](RouteFaultJourney& t) { return has(t.get(accountSubscriptionProvider).getSubscription(5s)); }},
    {"GET", "/sub/{uuid}", "the profile's update", Page::proxies,
     [](RouteFaultJourney& t) {
       (void)t.app().hasProfile();
       // The address comes from the profile the client has. Without a profile an empty address is
       // passed on.
       const auto profile = t.get(activeProfileProvider).profile().get();
       return has(t.get(profileRepositoryProvider).upsertRemote(profile ? profile->url : QString()));
     }},
    {"GET", "/api/nodes/status", "the node list", Page::nodes,
     [](RouteFaultJourney& t) {
       // Forced, as in the other reads that take this argument: a cached list would spare the
       // request, and the check that the route was asked would fail.
       return hasSome(t.get(nodeCatalogueProvider).getPlatformNodes(Refresh::force));
     }},
    {"GET", "/api/nodes/showcase", "the node list's showcase", Page::nodes,
     [](RouteFaultJourney& t) {
       return hasSome(t.get(nodeCatalogueProvider).getShowcaseNodes(Refresh::force));
     }},
    {"GET", "/free-profiles.json", "the free profiles", Page::proxies,
     [](RouteFaultJourney& t) { return has(settled(fetchFreeProfiles(t.app()))); }},
    {"GET", "/generate_204", "the egress check of a connection", Page::home,
     [](RouteFaultJourney& t) -> Task<Outcome> {
       // The check runs on a live connection. If none comes up, the turn counts as failed, which
       // stops the test at its first good turn.
       if (!t.app().connect()) co_return std::nullopt;
       co_await t.get(egressCheckProvider).recheckEgress();
       co_return kUntold;
     }},
    {"GET", "/sub/net-isp", "the line filter of a connection", Page::home,
     [](RouteFaultJourney& t) -> Task<Outcome> {
       co_await NetIsp::resolve(t.app());
       co_return kUntold;
     }},
    {"POST", "/sub/report-blocked-nodes", "the blocked-node report", Page::home,
     [](RouteFaultJourney& t) { return report(t, {"127.0.0.9:443"}, {}); }},
    {"POST", "/sub/report-reachable-nodes", "the blocked-node report", Page::home,
     [](RouteFaultJourney& t) { return report(t, {}, {"127.0.0.9:443"}); }},

    // Plans and orders.
    {"GET", "/api/plans/", "the plans page", Page::plans,
     [](RouteFaultJourney& t) { return hasSome(t.get(plansProvider).getPlans(Refresh::force)); }},
    {"POST", "/api/orders/", "paying in coins", Page::plans,
     [](RouteFaultJourney& t) -> Task<Outcome> { co_return done(!(co_await newCoinOrder(t)).isEmpty()); }},
    {"POST", "/api/pay/create", "paying in yuan", Page::plans,
     [](RouteFaultJourney& t) {
       return has(t.get(ordersProvider).createCNYOrder({.planId = 5, .channel = "alipay", .gateway = "web"}));
     }},
    {"GET", "/api/orders/pay-info/{order}", "the coin payment's address", Page::plans,
     [](RouteFaultJourney& t) -> Task<Outcome> {
       // Makes its own order first, so each turn asks about a new number; the {order} pattern
       // matches them all.
       co_return shownOr(co_await t.get(ordersProvider).getPayInfo(co_await newCoinOrder(t)));
     }},
    {"GET", "/api/orders/status/{order}", "the payment's wait", Page::plans,
     [](RouteFaultJourney& t) -> Task<Outcome> {
       // Whatever status comes back counts. The act asks whether the status could be read, not
       // whether the order was paid.
       co_return done(
           (co_await t.get(ordersProvider).checkOrderStatus(co_await newCoinOrder(t))).has_value());
     }},
    // The history shows the order cancelled whatever the service says.
    {"POST", "/api/orders/cancel/{order}", "the order history's cancel", Page::orders,
     [](RouteFaultJourney& t) -> Task<Outcome> {
       co_await t.get(ordersProvider).cancelOrder(co_await newCoinOrder(t));
       co_return kUntold;
     }},
    {"GET", "/api/user/orders", "the order history", Page::orders,
     [](RouteFaultJourney& t) { return hasSome(t.get(ordersProvider).getMyOrders()); }},
    {"POST", "/api/user/traffic-pack/buy", "the account page's traffic pack", Page::account,
     [](RouteFaultJourney& t) -> Task<Outcome> {
       // Filled up before each purchase, so that earlier turns cannot use the balance up.
       t.onDemo([](sandbox::Account& demo) { demo.balanceUsdt = 100; });
       const auto bought = co_await t.get(trafficPacksProvider).buyTrafficPack();
       // Failure comes in two forms: no result at all, or a result that carries an error.
       co_return done(bought && !bought->error);
     }},
    {"POST", "/api/user/traffic-pack/auto", "the account page's automatic top-up", Page::account,
     [](RouteFaultJourney& t) { return has(t.get(trafficPacksProvider).setAutoTopup(true)); }},

    // The account.
    {"GET", "/api/user/me", "the account page", Page::account,
     [](RouteFaultJourney& t) { return has(t.get(userInfoProvider).getUserInfo(Refresh::force)); }},
    {"GET",
     "/api/user/devices",
     "the devices page",
     Page::devices,
     [](RouteFaultJourney& t) { return has(t.get(accountDevicesProvider).getDevices()); },
     {},
     false,
     true,
     serviceText("dmNoDevices")},
    {"DELETE", "/api/user/devices/{device}", "the devices page's remove", Page::devices,
     [](RouteFaultJourney& t) {
       t.onDemo([](sandbox::Account& demo) {
         // Puts the laptop back when fewer than two devices are left, as after an earlier turn
         // that removed it. Without it there would be nothing to remove.
         if (demo.devices.size() < 2)
           demo.devices.append(sandbox::Device{.id = "demo-laptop", .name = "MacBook"});
       });
       return noError(t.get(accountDevicesProvider).removeDevice("demo-laptop"));
     }},
    {"POST", "/api/user/clear-devices", "the devices page's remove all", Page::devices,
     [](RouteFaultJourney& t) { return has(t.get(accountDevicesProvider).clearAllDevices()); }},
    {"POST",
     "/api/user/change-password",
     "the account page's password",
     Page::account,
     [](RouteFaultJourney& t) {
       // Sets the old password again in the service, since the request below has to name the
       // current one.
       t.onDemo([](sandbox::Account& demo) { demo.password = sandbox::kDemoPassword; });
       return noError(t.get(accountSecurityProvider).changePassword(sandbox::kDemoPassword, "Fault-pass-2"));
     },
     {},
     true},
    {"POST",
     "/api/user/delete-account",
     "the account page's delete",
     Page::account,
     [](RouteFaultJourney& t) {
       return noError(t.get(accountSecurityProvider)
                          .deleteAccount({.confirm = "DELETE", .password = sandbox::kDemoPassword}));
     },
     {},
     true},

    // Invitations and rewards.
    {"POST", "/api/auth/apply-invite", "the invitation field", Page::invite,
     [](RouteFaultJourney& t) {
       QString inviter;
       {
         // The inner block ends the handle on the service's state before the client asks. Each
         // turn creates another inviter whose code is built from the new account's id, and clears
         // the demo account's inviter so that an invitation can be applied again.
         auto state = t.service().state();
         sandbox::Account& friendly = state->accounts.create();
         friendly.inviteCode = inviter = QString("FRIEND%1").arg(friendly.id);
         state->accounts.withEmail(sandbox::kDemoEmail)->invitedBy.clear();
       }
       return noError(t.get(invitationsProvider).applyInvite(inviter, "link"));
     }},
    {"POST", "/api/auth/apply-source", "the first start's source", Page::invite,
     [](RouteFaultJourney& t) { return nobodyTold(t.get(invitationsProvider).applySource("poster")); }},
    {"GET", "/api/user/invite", "the invite page", Page::invite,
     [](RouteFaultJourney& t) { return has(t.get(invitationsProvider).getInviteInfo()); }},
    {"GET", "/api/user/invite-links", "the invite page's links", Page::invite,
     [](RouteFaultJourney& t) { return has(t.get(invitationsProvider).getInviteLinks()); }},
    {"POST", "/api/user/invite-links/custom", "the invite page's own code", Page::invite,
     [](RouteFaultJourney& t) {
       // Counts up so that no turn asks for a code that an earlier one may have taken: mine1,
       // mine2 and so on. The row for changing the code uses another prefix, which keeps the two
       // apart within one process.
       static int last = 0;
       return has(t.get(invitationsProvider).setCustomInviteCode(QString("mine%1").arg(++last)));
     }},
    {"PUT", "/api/user/invite-links/custom", "the invite page's change of code", Page::invite,
     [](RouteFaultJourney& t) {
       static int last = 0;
       return has(t.get(invitationsProvider).changeCustomInviteCode(QString("ours%1").arg(++last)));
     }},
    {"GET", "/api/user/config/invite-text", "the invite page's texts", Page::invite,
     [](RouteFaultJourney& t) { return has(t.get(invitationsProvider).getInviteText("en")); }},
    {"GET",
     "/api/tasks",
     "the task wall",
     Page::taskWall,
     [](RouteFaultJourney& t) { return has(t.get(taskServiceProvider).getTasks("en")); },
     {},
     false,
     true,
     taskText("empty"),
     true},
    {"GET", "/api/tasks/tg-verify-link", "the Telegram task", Page::taskWall,
     [](RouteFaultJourney& t) { return has(t.get(taskServiceProvider).getTgVerifyLink()); }},
    {"POST", "/api/tasks/x-verify", "the follow task", Page::taskWall,
     [](RouteFaultJourney& t) {
       // A task that is already completed could not be completed again, so the account's record is
       // emptied before each turn. The other task acts do the same.
       t.onDemo([](sandbox::Account& demo) { demo.completions.clear(); });
       return has(t.get(taskServiceProvider).verifyXFollow("vesk_fan"));
     }},
    {"POST", "/api/tasks/x-repost-verify", "the repost task", Page::taskWall,
     [](RouteFaultJourney& t) {
       t.onDemo([](sandbox::Account& demo) { demo.completions.clear(); });
       return has(t.get(taskServiceProvider).verifyXRepost("vesk_fan", "1876543210987654321"));
     }},
    {"POST", "/api/tasks/{task}/submit", "a task's proof", Page::taskWall,
     [](RouteFaultJourney& t) {
       t.onDemo([](sandbox::Account& demo) { demo.completions.clear(); });
       return has(t.get(taskServiceProvider).submitTask("share_post", {{"url", "https://x.example/p/1"}}));
     }},
    {"POST", "/api/tasks/redeem", "the reward shop", Page::taskWall,
     [](RouteFaultJourney& t) {
       // Refilled each time, so that rewards redeemed in earlier turns do not leave too few
       // points.
       t.onDemo([](sandbox::Account& demo) { demo.points = 1000; });
       return has(t.get(taskServiceProvider).redeemReward("vip_1d"));
     }},
    {"POST", "/api/tasks/upload", "a task's screenshot", Page::taskWall,
     [](RouteFaultJourney& t) { return has(t.get(taskServiceProvider).uploadTaskScreenshot(screenshot())); }},
    {"GET", "/media/{name}", "a task's video picture", Page::taskWall,
     [](RouteFaultJourney& t) -> Task<Outcome> {
       // The picture comes back as plain data, and empty data is the failure. The address is built
       // from the service's own url, so the request lands in its journal.
       co_return done(!(co_await t.get(taskServiceProvider)
                            .fetchThumbnail(t.service().url("origin1") + "/media/intro.png"))
                           .isEmpty());
     }},

    // Support.
    {"GET", "/api/tickets", "the support chat", Page::support,
     [](RouteFaultJourney& t) { return has(t.get(supportTicketsProvider).listTickets()); }},
    {"POST", "/api/tickets", "the support chat's first message", Page::support,
     [](RouteFaultJourney& t) {
       return isObject(t.get(supportTicketsProvider).openTicket("Help", "It drops", {}));
     }},
    {"POST", "/api/tickets/upload", "the support chat's picture", Page::support,
     [](RouteFaultJourney& t) -> Task<Outcome> {
       co_return done((co_await t.get(supportTicketsProvider).upload(screenshot())).url.has_value());
     }},
    {"GET", "/api/tickets/unread-count", "the support badge", Page::home,
     [](RouteFaultJourney& t) -> Task<Outcome> {
       co_await t.get(serviceNoticesProvider).getUnreadTicketCount();
       co_return kUntold;
     }},
    {"GET", "/api/tickets/{ticket}", "the support chat, marking an answer read", Page::support,
     [](RouteFaultJourney& t) {
       openTicket(t);
       // The list passed in names the ticket that openTicket() has just set up, with the same id
       // and status.
       return nobodyTold(
           t.get(supportTicketsProvider).markRepliedTicketsViewed({{{"id", 1}, {"status", "replied"}}}));
     }},
    {"POST", "/api/tickets/{ticket}/reply", "the support chat's next message", Page::support,
     [](RouteFaultJourney& t) {
       openTicket(t);
       return isObject(t.get(supportTicketsProvider).reply(1, "Still slow", {}));
     }},
    {"PUT", "/api/tickets/{ticket}/close", "the support chat's resolve", Page::support,
     [](RouteFaultJourney& t) -> Task<Outcome> {
       // Opens the ticket anew, so there is one to close even after an earlier turn closed it.
       openTicket(t);
       co_return done(co_await t.get(supportTicketsProvider).closeTicket(1));
     }},
    {"GET", "/uploads/{file}", "the support chat's pictures", Page::home,
     [](RouteFaultJourney& t) -> Task<Outcome> {
       // The ticket has to exist before the chat opens, because here the page itself asks for the
       // picture. The row's own page is home, so going to support is a change, and the 30 seconds
       // of client time let it load the ticket and then the picture.
       openTicket(t);
       t.get(navigationProvider).go(Page::support);
       co_await t.app()->clock.delay(30s);
       co_return kUntold;
     }},
};

// GoogleTest allows only letters, digits and underscores in these names and wants each to be
// unique. "GET" with "/sub/{uuid}" becomes GET_sub__uuid_. Two rows with the same method and path
// would clash.
std::string nameOf(const testing::TestParamInfo<Route>& info) {
  QString name = QString(info.param.method) + info.param.path;
  name.replace(QRegularExpression("[^A-Za-z0-9]"), "_");
  return name.toStdString();
}

// Each row becomes a test of its own with its own fixture, so one failing route does not stop the
// rest.
INSTANTIATE_TEST_SUITE_P(EveryRoute, RouteFaultJourney, testing::ValuesIn(kRoutes), nameOf);

// The payment page and the web pages are the browser's: the client only opens their addresses. The test
// download runs once in a program's run, through a connected node that has gone quiet for ten minutes; the
// healing journey takes it. The address lookup is asked only when the time zone cannot be read at all.
const QStringList kNotInTurn{"GET /pay/{order}", "POST /pay/{order}", "GET /pages/{page}", "GET /__down",
                             "GET /geoip"};

// Fails when the service gains a route that neither the table nor the list above names. The texts
// are compared whole, so an entry must be the method, one space and the pattern, spelled as the
// service spells them. The service is built just to be asked for its routes.
TEST(FaultJourney, EveryRouteOfTheServiceIsInTheTable) {
  QStringList listed = kNotInTurn;
  for (const Route& route : kRoutes) listed.append(QString("%1 %2").arg(route.method, route.path));
  const sandbox::Service service;
  for (const QString& route : service.routes()) EXPECT_TRUE(listed.contains(route)) << route;
}

}  // namespace
}  // namespace vesk
