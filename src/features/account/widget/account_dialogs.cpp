#include "features/account/widget/account_dialogs.h"

#include <QRegularExpression>
#include "features/account/notifier/account_exit.h"

#include "features/auth/notifier/form_notifier.h"
#include "features/auth/widget/auth_panel.h"
#include "features/rewards/data/invitations.h"
#include "ui/kit.h"

namespace vesk {
namespace {

constexpr std::array kDeleteReasons{"not_needed", "cannot_connect", "too_expensive",
                                    "privacy",    "mistake",        "other"};

// Runs in the container's life: the account is ended even when the dialog has gone.
class DeleteAccountForm : public FormNotifier {
public:
  using FormNotifier::FormNotifier;

  const State<QString> password, confirmation, note, reason;
  State<bool> hasEmail;

  Task<bool> submit() {
    const QString word = confirmation.get().trimmed();
    ErrorText fault;
    if (hasEmail.get() && password.get().isEmpty()) {
      fault = serviceTextOr("fillFields", "请输入密码");
    } else if (word != "DELETE") {
      fault = serviceTextOr("deleteAccountNeedConfirm", "请输入 DELETE 确认");
    }
    const AccountDeletion deletion{.confirm = word,
                                   .password = password.get(),
                                   .reason = reason.get(),
                                   .reasonNote = reason.get() == "other" ? note.get().trimmed() : QString()};
    return send(fault,
                [this, deletion] { return m_container.get(accountExitProvider).deleteAccount(deletion); });
  }
};

class PasswordForm : public FormNotifier {
public:
  using FormNotifier::FormNotifier;

  const State<QString> current, fresh, repeated;

  Task<bool> submit() {
    ErrorText fault;
    if (fresh.get() != repeated.get()) {
      fault = serviceText("passwordMismatch");
    } else if (fresh.get().size() < 6) {
      fault = serviceText("passMin6");
    }
    return send(fault, [this] {
      return m_container.get(accountSecurityProvider).changePassword(current.get(), fresh.get());
    });
  }
};

class InviteForm : public FormNotifier {
public:
  using FormNotifier::FormNotifier;

  const State<QString> code;

  Task<bool> submit() {
    static const QRegularExpression kCode("^[a-zA-Z0-9_-]{4,20}$");
    const QString typed = code.get().trimmed();
    if (typed.isEmpty()) return readyTask(false);
    const ErrorText fault =
        kCode.match(typed).hasMatch() ? ErrorText() : serviceTextOr("invalidInviteCode", "邀请码格式不正确");
    return send(fault,
                [this, typed] { return m_container.get(invitationsProvider).applyInvite(typed, "manual"); });
  }
};

}  // namespace

Task<bool> showSwitchAccountSheet(Container& container, bool hasRecord, QString rememberedEmail) {
  const auto build = [&container, hasRecord, rememberedEmail](const Close<bool>& close) {
    return column(text(live("pfSignInOrBind"), Type::title).alignSelf(Align::center),
                  authPanel(container, {.onDone = close.with(true),
                                        .initialEmail = rememberedEmail,
                                        .passwordOptional = hasRecord}))
        .spacing(12)
        .padding(24, 8, 24, 24);
  };
  co_return co_await container.get(overlaysProvider).showSheet<bool>(build, {.dragHandle = true}) == true;
}

View inlineApplyInvite(Container& container, Action onApplied) {
  const auto form = std::make_shared<InviteForm>(container);
  const Action apply = [&container, form, onApplied] {
    spawn(form->lifetime(), [&container, form, onApplied]() -> Task<void> {
      if (!co_await form->submit()) co_return;
      container.get(noticesProvider).showSnackBar({serviceText("inviteApplied"), 2s});
      if (onApplied) onApplied();
    });
  };
  return column(text(live("applyInviteCode"), Type::caption),
                row(textField(form->code, {.hint = live("inviteCodeHint"), .onSubmit = apply})
                        .named("inviteCode")
                        .expand(),
                    filledButton(live("confirm"), apply, {.loading = form->busy()}).named("applyInvite"))
                    .spacing(8),
                inlineError(form->error()))
      .spacing(8);
}

Task<bool> confirmSignOut(Container& container) {
  const auto sure =
      co_await container.get(overlaysProvider)
          .showDialog<bool>(
              [](const Close<bool>& close) {
                return dialog([] { return serviceTextOr("logout", "退出登录"); },
                              row(icon(icons::powerSettingsNew, 22).color(colors::danger),
                                  text(live("pfLogoutDesc")).expand())
                                  .spacing(12),
                              {textButton([] { return serviceTextOr("cancel", "取消"); }, close.with(false)),
                               appButton(live("pfLogoutShort"), close.with(true)).named("confirmSignOut")});
              },
              {.maxWidth = 340});
  co_return sure == true;
}

void showDeleteAccountDialog(Container& container) {
  const auto form = std::make_shared<DeleteAccountForm>(container);
  form->hasEmail.set(container.get(sessionProvider).hasEmail());
  const auto build = [&container, form](const Close<bool>& close) {
    const Action remove = [&container, form, close] {
      spawn(form->lifetime(), [&container, form, close]() -> Task<void> {
        if (!co_await form->submit()) co_return;
        close(true);
        container.get(noticesProvider).showSnackBar({serviceTextOr("deleteAccountDone", "账号已注销")});
      });
    };
    const View reasons = column().spacing(0);
    for (const char* value : kDeleteReasons) {
      reasons.element()->add(
          radioTile(
              {.title = [value] { return serviceTextOr(QString("deleteReason_") + value, value); }},
              [form, value] { return form->reason.get() == value; },
              [form, value] { form->reason.set(value); })
              .disabledWhile(form->busy())
              .element());
    }
    const View content = column(
        text(
            [] { return serviceTextOr("deleteAccountConfirm", "注销后账号数据将被清除，此操作不可恢复。"); }),
        text([] { return serviceTextOr("deleteAccountWhy", "方便的话，告诉我们原因（可选）"); },
             Type::caption),
        reasons,
        appTextField(form->note,
                     {.hint = [] { return serviceTextOr("deleteAccountNotePh", "还想说点什么？（可选）"); },
                      .maxLength = 200})
            .visibleWhile([form] { return form->reason.get() == "other"; }),
        appTextField(form->password,
                     {.label = [] { return serviceTextOr("password", "密码"); }, .obscure = true})
            .named("deletePassword")
            .visibleWhile(form->hasEmail),
        appTextField(form->confirmation,
                     {.label = [] { return serviceTextOr("deleteAccountConfirmPh", "输入 DELETE 确认"); },
                      .onSubmit = remove})
            .named("deleteConfirm"),
        inlineError(form->error()));
    return dialog([] { return serviceTextOr("deleteAccountTitle", "永久删除账号"); },
                  scrollView(content.spacing(10)),
                  {textButton([] { return serviceTextOr("cancel", "取消"); }, close.with(false)),
                   filledButton([] { return serviceTextOr("deleteAccountSubmit", "永久删除"); }, remove,
                                {.loading = form->busy()})
                       .background(colors::danger)
                       .disabledWhile([form] { return form->confirmation.get().trimmed() != "DELETE"; })
                       .named("deleteAccount")});
  };
  container.get(overlaysProvider).showDialog<bool>(build);
}

void showChangePasswordSheet(Container& container, bool hasPassword) {
  const auto form = std::make_shared<PasswordForm>(container);
  const auto build = [&container, form, hasPassword](const Close<bool>& close) {
    const Action submit = [&container, form, close] {
      spawn(close.lifetime(), [&container, form, close]() -> Task<void> {
        if (!co_await form->submit()) co_return;
        container.get(noticesProvider).showSnackBar({serviceText("passwordChanged"), 2s});
        close(true);
      });
    };
    const auto mismatch = [form] {
      return !form->repeated.get().isEmpty() && form->repeated.get() != form->fresh.get()
                 ? serviceText("passwordMismatch")
                 : QString();
    };
    return column(
               text(live(hasPassword ? "changePassword" : "setPassword"), Type::title),
               hasPassword ? View() : text(live("setPasswordHint"), Type::muted),
               hasPassword ? appTextField(form->current, {.label = live("oldPassword"), .obscure = true})
                           : View(),
               appTextField(form->fresh,
                            {.label = live("newPassword"), .help = live("passMin6Hint"), .obscure = true})
                   .named("newPassword"),
               appTextField(
                   form->repeated,
                   {.label = live("confirmPassword"), .error = mismatch, .obscure = true, .onSubmit = submit})
                   .named("confirmPassword"),
               inlineError(form->error()),
               appButton(live("changePwdBtn"), submit, AppButtonVariant::primary, {.loading = form->busy()})
                   .fullWidth()
                   .named("changePassword"))
        .spacing(12)
        .padding(24, 8, 24, 24);
  };
  container.get(overlaysProvider).showSheet<bool>(build, {.dragHandle = true});
}

}  // namespace vesk
