#include "features/about/widget/about_page.h"

#include <QClipboard>
#include <QGuiApplication>

#include "core/app_info/app_info.h"
#include "core/deployment/deployment.h"
#include "core/directories/app_directories.h"
#include "core/localization/auth_i18n.h"
#include "core/utils/uri_utils.h"
#include "features/app_update/notifier/app_update_notifier.h"
#include "features/auth/widget/form_controls.h"
#include "features/dialogs/widget/dialog_notifier.h"
#include "features/settings/widget/settings_rows.h"
#include "features/shell/widget/logo.h"
#include "ui/kit.h"

namespace vesk {
namespace {

constexpr Color kPageColor{0xFFF6F7F9, 0xFF0B0B0F};

using Kind = AppUpdateState::Kind;

View headerCard(const AppInfoEntity& app) {
  return row(logo(58).radius(14).clip(),
             column(text("Vesk").font(19, 800),
                    text([version = app.presentVersion()] { return t().common.version + " " + version; })
                        .font(13, 500)
                        .color(colors::onSurfaceVariant))
                 .spacing(4)
                 .expand())
      .spacing(16)
      .padding(20, 22)
      .radius(18)
      .background(colors::surface)
      .border(colors::outlineVariant, 0.5)
      .named("about_header");
}

View versionRows(Container& container, const AppInfoEntity& app) {
  AppUpdateNotifier& updates = container.get(appUpdateNotifierProvider);
  const QString version = app.presentVersion();
  Views rows;
  if (app.release == Release::general) {
    rows.append(veskSettingsNavRow(
                    {.icon = icons::systemUpdate,
                     .title = live("aboutCheckUpdate"),
                     .subtitle = [version] { return serviceText("aboutCurrentVer").replace("{v}", version); },
                     .value =
                         [&updates] {
                           return updates.state().get().kind == Kind::checking ? serviceText("aboutChecking")
                                                                               : QString();
                         },
                     .onTap = [&updates] { updates.check(); }})
                    .named("about_check_update"));
  }
  const QDir folder = container.get(appDirectoriesProvider).workingDir;
  rows.append(veskSettingsNavRow(
                  {.icon = icons::folderOpen,
                   .title = live("aboutOpenDir"),
                   .subtitle = live("aboutOpenDirSub"),
                   .onTap = [&container, folder] { container.get(uriUtilsProvider).tryOpenFolder(folder); }})
                  .named("about_open_dir"));
  return veskSettingsGroupCard(rows);
}

View communityRows(Container& container) {
  const QString channel = container.get(deploymentProvider).communityUrl;
  return veskSettingsGroupCard(
      {veskSettingsNavRow(
           {.icon = icons::telegram,
            .title = live("aboutTelegram"),
            .subtitle = channel,
            .onTap = [&container,
                      channel] { container.get(uriUtilsProvider).tryLaunchTelegram(QUrl(channel)); }}),
       veskSettingsNavRow({.icon = icons::gavel,
                           .title = live("aboutTerms"),
                           .onTap = webPageOpener(container, "/terms.html")}),
       veskSettingsNavRow({.icon = icons::privacyTip,
                           .title = live("aboutPrivacy"),
                           .onTap = webPageOpener(container, "/privacy.html")})});
}

// Tells the outcome of a check, for as long as the page is there.
void followUpdates(Container& container, const View& page, const QString& version) {
  container.get(appUpdateNotifierProvider)
      .state()
      .listen(page.element(), [&container, version](const AppUpdateState& state) {
        Notices& notices = container.get(noticesProvider);
        switch (state.kind) {
          case Kind::notAvailable:
            notices.show({t().pages.about.notAvailableMsg, AlertType::success, {}, 3s});
            break;
          case Kind::available:
          case Kind::ignored:
            if (state.versionInfo)
              container.get(dialogNotifierProvider)
                  .showNewVersion({version, state.versionInfo->version, state.versionInfo->url});
            break;
          case Kind::error:
            notices.show({state.error
                              ? state.error->present(t()).message.value_or(state.error->present(t()).type)
                              : QString(),
                          AlertType::error,
                          {},
                          5s});
            break;
          default: break;
        }
      });
}

}  // namespace

View aboutPage(const PageContext& context) {
  Container& container = context.container;
  const AppInfoEntity& app = container.get(appInfoProvider);
  const View copy = menuButton(icons::moreVert, TR(common.addToClipboard), [format = app.format()] {
    return QList<MenuItem>{{TR(common.addToClipboard), icons::contentCopy,
                            [format] { QGuiApplication::clipboard()->setText(format); }}};
  });
  const View body = column(headerCard(app), gap(20), veskSettingsSectionTitle(live("aboutVersionSection")),
                           versionRows(container, app), gap(20),
                           veskSettingsSectionTitle(live("aboutCommunitySection")), communityRows(container))
                        .padding(16, 12, 16, 36);
  const View page =
      vesk::page(
          {.title = live("aboutTitle"), .onBack = context.onBack, .actions = {copy.named("about_menu")}},
          scrollView(column(body.maxWidth(780)).align(Align::center)))
          .background(kPageColor)
          .named("about");
  followUpdates(container, page, app.presentVersion());
  return page;
}

}  // namespace vesk
