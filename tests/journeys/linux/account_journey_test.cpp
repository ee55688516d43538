// The account page of the whole client: its devices, orders and the end of the account.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QWheelEvent>

#include <webp/encode.h>

#include "base/files.h"
#include "core/localization/auth_i18n.h"
#include "core/preferences/preference_store.h"
#include "features/account/data/user_info.h"
#include "features/account/notifier/account_exit.h"
#include "features/auth/data/account_events.h"
#include "features/auth/data/session.h"
#include "features/checkout/data/pending_order_watcher.h"
#include "features/connection/notifier/connection_notifier.h"
#include "features/control_plane/data/origins.h"
#include "features/profile/data/profile_repository.h"
#include "features/profile/notifier/active_profile.h"
#include "features/shell/widget/navigation.h"
#include "features/support/widget/support_page.h"
#include "sandbox/service/demo_data.h"
#include "sandbox/service/service.h"
#include "support/whole_client.h"
#include "ui/theme/theme_preferences.h"
#include "ui/view/element.h"

namespace vesk {
namespace {

// Hands the chat the same picture every time.
struct PickedPicture : MediaPicker {
  explicit PickedPicture(QString file) : path(std::move(file)) {}
  std::optional<QString> pick(QWidget*) override { return path; }
  QString path;
};

struct AccountJourney : testing::Test {
  const User& user() const { return app.user(); }
  void open(Page page) const { app.get(navigationProvider).push(page); }
  QList<ProfileEntity> profiles() const { return await(app.get(profileRepositoryProvider).allOrNone()); }
  // The site the client tries first stops taking connections; gives its name.
  QString refuseFirstOrigin() const {
    const QString active = app.get(originsProvider).activeApiBase();
    const QString first = *std::ranges::find_if(
        sandbox::kBuiltInOrigins, [&](const QString& site) { return app.service->url(site) == active; });
    app.service->setFault(first, sandbox::Fault::refuse);
    return first;
  }

  QTemporaryDir folder;
  QString picture = folder.filePath("screenshot.png");
  WholeClient app{{.prepare = [this](ClientRun& run) {
    QImage(64, 48, QImage::Format_RGB32).save(picture);
    run.override(mediaPickerProvider, std::make_shared<PickedPicture>(picture));
  }}};
};

TEST_F(AccountJourney, SigningOutWhileConnectedLeavesNothingOfTheAccount) {
  ASSERT_TRUE(app.hasProfile());
  ProfileRepository& repository = app.get(profileRepositoryProvider);
  const QString accountProfile = app.get(activeProfileProvider).profile().get()->id;
  ASSERT_TRUE(await(repository.addLocal("vless://id@127.0.0.2:1080#Elsewhere")));
  ASSERT_TRUE(await(repository.setAsActive(accountProfile)));
  ASSERT_TRUE(app.connect());
  const QString token = app.get(sessionProvider).token().value_or("");
  PreferenceStore& store = app->preferences();
  await(app.get(pendingOrderWatcherProvider).remember("VK2000001"));
  const qsizetype stops = app->core.journal("Stop").size();

  open(Page::account);
  user().press("signOut");
  user().press("confirmSignOut");

  user().waitFor("authGate");
  EXPECT_GT(app->core.journal("Stop").size(), stops);
  EXPECT_NE(app.get(sessionProvider).token().value_or(""), token);
  EXPECT_FALSE(app.get(sessionProvider).hasEmail());
  EXPECT_FALSE(store.getLoose<QString>("pending_paid_order"));
  const QList<ProfileEntity> left = profiles();
  ASSERT_EQ(left.size(), 1);
  EXPECT_FALSE(left[0].isRemote());
}

TEST_F(AccountJourney, DeletingTheAccountWhileConnectedEndsAtTheGate) {
  ASSERT_TRUE(app.connect());
  open(Page::account);
  user().press("deleteAccountEntry");
  user().type("deleteConfirm", "delete");
  EXPECT_FALSE(user().waitFor("deleteAccount").isEnabled()) << "only the word in capitals";
  user().type("deletePassword", sandbox::kDemoPassword);
  user().type("deleteConfirm", " DELETE ");
  user().press("deleteAccount");
  user().waitFor("authGate");
  EXPECT_FALSE(app.get(connectionNotifierProvider).is(ConnectionNotifier::Kind::connected));
  EXPECT_FALSE(app.get(sessionProvider).hasEmail());
  EXPECT_TRUE(app.service->state()->accounts.withEmail(sandbox::kDemoEmail) == nullptr);
}

TEST_F(AccountJourney, RemovesAnotherDeviceWhileConnectedResumesAnUnpaidOrderAndCancelsIt) {
  ASSERT_TRUE(app.connect());
  app.service->state()
      ->accounts.withEmail(sandbox::kDemoEmail)
      ->orders.prepend({{"order_no", "VK1000003"},
                        {"status", "pending"},
                        {"plan_name", "SVIP 月付"},
                        {"plan_id", 6},
                        {"days", 30},
                        {"amount_cny", 50.0},
                        {"payment_method", "alipay"},
                        {"pay_url", "https://pay.vesk.example/VK1000003"},
                        {"created_at", "2026-12-28T09:30:00Z"}});
  open(Page::devices);
  user().waitFor("device:Android phone");
  EXPECT_FALSE(user().find("removeDevice:Android phone")) << "the first row is this device";
  user().press("removeDevice:MacBook");
  user().press("confirmRemove");
  EXPECT_TRUE(user().comesToSee("Device removed"));
  EXPECT_TRUE(eventually([&] { return !user().find("device:MacBook"); }));
  const qsizetype loads = app.service->journal("/api/user/devices").size();
  user().scroll("device:Android phone", -3);
  EXPECT_TRUE(eventually([&] { return app.service->journal("/api/user/devices").size() > loads; }))
      << "scrolling on beyond the top loads the list again";
  user().press("back");

  // Taken up again, the order opens where it was left: at its payment, for the amount it was made for.
  open(Page::account);
  user().press("orderHistory");
  user().press("continuePay");
  EXPECT_EQ(user().textOf("payAmount"), "¥50.00");
  user().press("closePlans");

  open(Page::account);
  user().press("orderHistory");
  user().press("cancelOrder");
  EXPECT_TRUE(user().comesToSee("Cancelled"));
  EXPECT_TRUE(eventually([&] { return app.service->journal("/api/orders/cancel/VK1000003").size() == 1; }));
}

TEST_F(AccountJourney, AClearAllTurnedDownWithoutAReasonSaysTheOperationFailedAndKeepsTheList) {
  app.service->script(
      {.path = "/api/user/clear-devices", .response = sandbox::jsonResponse({{"ok", false}})});
  open(Page::devices);
  user().press("clearAllDevices");
  user().press("confirmRemove");
  EXPECT_TRUE(user().comesToSee(serviceText("dmOpFailed")));
  EXPECT_TRUE(user().find("device:MacBook"));
  EXPECT_EQ(app.service->state()->accounts.withEmail(sandbox::kDemoEmail)->devices.size(), 2);
}

TEST_F(AccountJourney, TheDevicesPageIsWhiteWithDarkTextInTheDarkTheme) {
  await(app.get(themePreferencesProvider).changeThemeMode(AppThemeMode::dark));
  open(Page::devices);
  QWidget& name = user().waitFor("Android phone");
  QWidget& page = user().waitFor("devicesPage");
  settleViews();
  const QImage shot = page.grab().toImage();
  EXPECT_EQ(shot.pixelColor(8, shot.height() - 8), QColor(Qt::white));
  const QImage words = name.grab().toImage();
  int darkest = 255;
  for (int y = 0; y < words.height(); ++y) {
    for (int x = 0; x < words.width(); ++x) darkest = std::min(darkest, words.pixelColor(x, y).lightness());
  }
  EXPECT_LT(darkest, 60);
}

TEST_F(AccountJourney, ADeviceListThatLeavesOutItsDevicesOrItsLimitShowsTheirDefaults) {
  const Json phone = {{"device_name", "Android phone"}, {"seconds_ago", 0}, {"fingerprint", "demo-phone"}};
  // Each answer shows something else than the one before. None: the list could not be read.
  const struct {
    Json answer;
    const char* online;
  } answers[] = {
      {{{"limit", 3}}, "Devices online 0 / 3"},
      {{{"devices", "none"}, {"limit", 5}}, nullptr},
      {{{"devices", Json::array({phone})}}, "Devices online 1 / 1"},
      {{{"devices", Json::array({phone, phone})}, {"limit", "many"}}, "Devices online 2 / 1"},
  };
  open(Page::devices);
  user().waitFor("device:MacBook");
  for (const auto& [answer, online] : answers) {
    SCOPED_TRACE(answer.dump());
    app.service->clearScripts();
    app.service->script(
        {.path = "/api/user/devices", .response = sandbox::jsonResponse(answer), .method = "GET"});
    user().press("refreshDevices");
    if (online) {
      EXPECT_TRUE(user().comesToSee(online));
      EXPECT_FALSE(user().find("devicesLoadFailed"));
    } else {
      EXPECT_TRUE(eventually([&] { return user().find("devicesLoadFailed") != nullptr; }));
    }
  }
}

TEST_F(AccountJourney, TheTopUpSwitchShowsWhatTheServiceConfirmsAndGoesBackWhenItFails) {
  const QString path = "/api/user/traffic-pack/auto";
  const auto switchedOn = [&] { return dynamic_cast<Element&>(user().waitFor("autoTopup")).checked == true; };
  // The page's second, forced, load is then the only one to bring the new figure; after it none is due.
  await(app.get(userInfoProvider).getUserInfo(Refresh::force));
  app.service->state()->accounts.withEmail(sandbox::kDemoEmail)->usedGb = 200;
  open(Page::account);
  ASSERT_TRUE(user().comesToSee("200 / 500 GB"));
  ASSERT_FALSE(switchedOn());

  app.service->script({.path = path, .response = sandbox::jsonResponse({{"auto_topup_enabled", false}})});
  user().press("autoTopup");
  EXPECT_TRUE(eventually([&] { return app.service->journal(path).size() == 1 && !switchedOn(); }))
      << "the service kept charging off, so the switch reads off";
  EXPECT_TRUE(user().sees(serviceText("autoTopupOffHint")));

  app.service->clearScripts();
  app.service->script({.path = path, .response = sandbox::detailResponse(503, "Busy")});
  user().press("autoTopup");
  EXPECT_TRUE(user().comesToSee(serviceText("packNetworkError")));
  EXPECT_FALSE(switchedOn());

  app.service->clearScripts();
  user().press("autoTopup");
  EXPECT_TRUE(
      eventually([&] { return app.service->state()->accounts.withEmail(sandbox::kDemoEmail)->autoTopup; }));
  EXPECT_TRUE(switchedOn());
}

bool isHighlighted(const User& user, const QString& label) {
  QWidget* segment = &user.waitFor(label);
  while (segment && dynamic_cast<Element&>(*segment).role != QAccessible::RadioButton)
    segment = segment->parentWidget();
  return segment && dynamic_cast<Element&>(*segment).checked == true;
}

TEST_F(AccountJourney, TheThemeAndLanguageCardShowsWhatIsStoredEachTimeItOpens) {
  PreferenceStore& store = app->preferences();
  const QStringList themes{"themeSystem", "themeLight", "themeDark"};
  const QStringList languages{"中文", "English", "Русский", "فارسی"};
  // None: no segment is highlighted.
  const struct {
    const char* themeMode;
    const char* locale;
    const char* theme;
    const char* language;
    const char* lang;
  } cases[] = {
      {nullptr, "zhTw", "themeLight", "中文", "zh"},  {"black", "ar", "themeDark", nullptr, "ar"},
      {"system", "xx", "themeSystem", "中文", "zh"},  {"purple", "ru", nullptr, "Русский", "ru"},
      {"dark", "ptBr", "themeDark", "English", "en"},
  };
  for (const auto& [themeMode, locale, theme, language, lang] : cases) {
    SCOPED_TRACE(locale);
    await(themeMode ? store.setString("theme_mode", themeMode) : store.remove("theme_mode"));
    await(store.setString("locale", locale));
    open(Page::account);
    user().waitFor("themeChoice");
    EXPECT_EQ(AuthI18n::currentLang(), lang);
    for (const QString& key : themes) EXPECT_EQ(isHighlighted(user(), serviceText(key)), key == theme) << key;
    for (const QString& label : languages)
      EXPECT_EQ(isHighlighted(user(), label), label == language) << label;
    user().press("back");
  }
}

TEST_F(AccountJourney, ATapOnTheHighlightedThemeOrLanguageAppliesItAgain) {
  const auto highlighted = [&](const QString& label) { return isHighlighted(user(), label); };
  PreferenceStore& store = app->preferences();
  await(app.get(themePreferencesProvider).changeThemeMode(AppThemeMode::black));
  int refreshes = 0;
  const Owner listener;
  app.get(userStatusEventsProvider).addListener(listener, [&] { ++refreshes; });
  open(Page::account);
  ASSERT_TRUE(highlighted("Dark") && highlighted("English"));

  user().press("Dark");
  EXPECT_EQ(store.getString("theme_mode"), "dark");
  EXPECT_EQ(app.get(themePreferencesProvider).mode().get(), AppThemeMode::dark);

  await(store.remove("locale"));
  const int before = refreshes;
  user().press("English");
  EXPECT_TRUE(eventually([&] { return store.getString("locale") == "en"; }));
  EXPECT_EQ(refreshes, before + 1);
  EXPECT_TRUE(highlighted("English"));
}

TEST_F(AccountJourney, SendsAPictureWhileTheFirstOriginFailsAndSeesTheAnswer) {
  const QString first = refuseFirstOrigin();
  open(Page::support);
  user().press("topic:tkQuickPrompt2");
  EXPECT_EQ(user().textOf("messageField"), serviceText("tkQuickPrompt2"));
  EXPECT_EQ(user().focused(), serviceText("tkInputMsgHint"))
      << "a topic is only put in the field, ready to be sent";
  user().press("attachImage");
  user().waitFor("ticketImage:/uploads/1.png");
  user().type("messageField", "It stops after a minute");
  user().press("sendMessage");
  EXPECT_TRUE(user().comesToSee("Thanks for the screenshot"));
  EXPECT_NE(app.service->journal("/api/tickets/upload").value(0).site, first);
  const Json ticket = app.service->state()->accounts.withEmail(sandbox::kDemoEmail)->tickets.value(0);
  EXPECT_EQ(ticket["replies"][0]["content"], "It stops after a minute\n[img]/uploads/1.png[/img]");
  EXPECT_EQ(app.service->state()->clientLogs.size(), 1) << "the log goes with a new ticket";
}

TEST_F(AccountJourney, ShowsAWebpSupportPictureFetchedFromTheNextOriginWithoutTheToken) {
  // White, with a black box in its middle fifth.
  QImage steps(40, 30, QImage::Format_RGBA8888);
  steps.fill(Qt::white);
  QPainter(&steps).fillRect(16, 12, 8, 6, Qt::black);
  uint8_t* encoded = nullptr;
  const size_t size = WebPEncodeLosslessRGBA(steps.constBits(), 40, 30, int(steps.bytesPerLine()), &encoded);
  const QByteArray webp(reinterpret_cast<const char*>(encoded), qsizetype(size));
  WebPFree(encoded);
  const QString first = refuseFirstOrigin();
  {
    auto state = app.service->state();
    state->uploads.insert("/uploads/7.webp", {"steps.webp", "image/webp", webp});
    state->accounts.withEmail(sandbox::kDemoEmail)
        ->tickets.append(Json{
            {"id", 1},
            {"subject", "Settings"},
            {"status", "replied"},
            {"created_at", "2026-12-28T09:30:00Z"},
            {"replies", Json::array({{{"id", 1},
                                      {"content", "Where is the proxy switch?\n[img]uploads/7.webp[/img]"},
                                      {"is_admin", true},
                                      {"created_at", "2026-12-28T09:31:00Z"}}})}});
  }
  open(Page::support);
  user().waitFor("ticketPicture:uploads/7.webp");
  for (const auto& fetched : app.service->journal("/uploads/7.webp")) {
    EXPECT_NE(fetched.site, first);
    EXPECT_FALSE(fetched.headers.contains("authorization")) << "pictures are fetched without the token";
  }

  // Once it has come it takes its own size, which is smaller than the box it had meanwhile.
  ASSERT_TRUE(
      eventually([&] { return user().waitFor("ticketImage:uploads/7.webp").size() == QSize(40, 30); }));
  user().press("ticketImage:uploads/7.webp");
  QWidget& full = user().waitFor("fullImage");
  const auto shade = [&](double x, double y) {
    return full.grab().toImage().pixelColor(int(x * full.width()), int(y * full.height())).lightness();
  };
  // Also once the view has faded in.
  ASSERT_TRUE(eventually([&] { return shade(0.5, 0.5) < 50 && shade(0.35, 0.5) > 200; }))
      << "the whole picture shows";
  QWidget* under = full.childAt(full.rect().center());
  ASSERT_TRUE(under);
  const QPointF middle = QRectF(under->rect()).center();
  QWheelEvent turn(middle, under->mapToGlobal(middle), {}, {0, 4 * QWheelEvent::DefaultDeltasPerStep}, {}, {},
                   Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(under, &turn);
  settleViews();
  EXPECT_LT(shade(0.35, 0.5), 50) << "the wheel enlarges the picture about the pointer";
  user().press("fullImage");
  EXPECT_TRUE(eventually([&] { return !user().find("fullImage"); }));
}

TEST_F(AccountJourney, AChatPictureIsFetchedOnceWhileItStaysOnScreen) {
  const auto answer = [&](int id, const QString& content) {
    app.service->state()
        ->accounts.withEmail(sandbox::kDemoEmail)
        ->tickets[0]["replies"]
        .push_back(
            {{"id", id}, {"content", content}, {"is_admin", true}, {"created_at", "2026-12-28T09:31:00Z"}});
  };
  const auto fetches = [&] { return app.service->journal("/uploads/7.png").size(); };
  {
    auto state = app.service->state();
    state->uploads.insert("/uploads/7.png", {"tip.png", "image/png", readFile(picture)});
    state->accounts.withEmail(sandbox::kDemoEmail)
        ->tickets.append(Json{{"id", 1},
                              {"subject", "Settings"},
                              {"status", "replied"},
                              {"created_at", "2026-12-28T09:30:00Z"},
                              {"replies", Json::array()}});
  }
  answer(1, "The switch is here:\n[img]/uploads/7.png[/img]");
  open(Page::support);
  user().waitFor("ticketPicture:/uploads/7.png");
  ASSERT_EQ(fetches(), 1);

  answer(2, "Then restart the client");
  app->clock.advance(10s);  // The chat's own refresh.
  ASSERT_TRUE(user().comesToSee("Then restart the client"));
  user().waitFor("ticketPicture:/uploads/7.png");
  EXPECT_EQ(fetches(), 1) << "the bubble above the new one stays as it was";

  user().press("closeSupport");
  open(Page::support);
  user().waitFor("ticketPicture:/uploads/7.png");
  EXPECT_EQ(fetches(), 2) << "a chat shown anew";
}

TEST_F(AccountJourney, ARefusedPictureIsToldWithoutTakingTheNextPressOfTheImageButton) {
  open(Page::support);
  app.service->script({.path = "/api/tickets/upload",
                       .response = sandbox::detailResponse(413, "Pictures up to 5 MB"),
                       .times = 1});
  user().press("attachImage");
  ASSERT_TRUE(user().comesToSee("Pictures up to 5 MB"));
  const auto onScreen = [&](const QString& target) {
    const QWidget& widget = user().waitFor(target);
    return QRect(widget.mapTo(&app.root(), QPoint()), widget.size());
  };
  ASSERT_TRUE(onScreen("snackBar").contains(onScreen("attachImage").center())) << "the notice lies over it";
  user().press("attachImage");
  user().waitFor("ticketImage:/uploads/1.png");
}

TEST_F(AccountJourney, AFailedSendKeepsTheTextAndThePicture) {
  open(Page::support);
  user().press("attachImage");
  user().waitFor("ticketImage:/uploads/1.png");
  app.service->script({.path = "/api/tickets",
                       .response = sandbox::detailResponse(503, "Busy, try again"),
                       .times = 1,
                       .method = "POST"});
  // The chat's own refresh reads the list meanwhile: the answer is meant for the send.
  const qsizetype reads = app.service->journal("/api/tickets").size();
  app->clock.advance(10s);
  ASSERT_TRUE(eventually([&] { return app.service->journal("/api/tickets").size() > reads; }));
  user().type("messageField", "Hello?");
  user().press("sendMessage");
  EXPECT_TRUE(user().comesToSee("Busy, try again"));
  EXPECT_EQ(user().textOf("messageField"), "Hello?");
  EXPECT_TRUE(user().find("ticketImage:/uploads/1.png"));
  user().press("sendMessage");
  EXPECT_TRUE(user().comesToSee("Thanks for the screenshot"));
}

TEST_F(AccountJourney, ClosesATicketWhileConnected) {
  ASSERT_TRUE(app.connect());
  open(Page::support);
  user().type("messageField", "Which node is best for video?");
  user().press("sendMessage");
  const QString closing = "/api/tickets/1/close";
  app.service->script({.path = closing, .response = sandbox::detailResponse(503, "Busy")});
  user().press("resolveTicket");
  EXPECT_TRUE(user().comesToSee(serviceText("networkError")));
  EXPECT_TRUE(user().find("resolveTicket")) << "no origin took it, so it is still open";
  app.service->clearScripts();
  user().press("resolveTicket");
  EXPECT_TRUE(eventually([&] {
    return app.service->state()->accounts.withEmail(sandbox::kDemoEmail)->tickets.value(0)["status"] ==
           "closed";
  }));
  EXPECT_FALSE(user().find("resolveTicket"));
}

}  // namespace
}  // namespace vesk
