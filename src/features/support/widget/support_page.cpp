#include "features/support/widget/support_page.h"

#include <QFileDialog>
#include <QPointer>

#include "features/support/model/ticket_messages.h"
#include "features/support/notifier/support_chat.h"
#include "features/support/widget/ticket_bubbles.h"
#include "features/support/widget/ticket_image.h"
#include "ui/kit.h"

namespace vesk {

std::optional<QString> MediaPicker::pick(QWidget* parent) {
  const QString path =
      QFileDialog::getOpenFileName(parent, {}, {},
                                   "Images and videos (*.png *.jpg *.jpeg *.gif *.webp *.mp4 "
                                   "*.mov *.webm)");
  return path.isEmpty() ? std::nullopt : std::optional(path);
}

namespace {

using Chat = std::shared_ptr<SupportChat>;

View header(const Chat& chat, const Action& close) {
  const View resolve = row(icon(icons::checkCircle, 16), text(live("tkResolvedBtn")).font(12.5, 600))
                           .spacing(4)
                           .padding(10, 6)
                           .round()
                           .color(Color(0xFF1E9E5A))
                           .background(Color(0xFF1E9E5A).opacity(0.1))
                           .tooltip(live("tkMarkResolvedTip"))
                           .named("resolveTicket")
                           .onTap([chat] { chat->closeActiveTicket(); })
                           .visibleWhile(chat->hasActiveTicket());
  return row(icon(icons::language, 26).color(kSupportAccent),
             column(text(live("pfOnlineSupport")).font(15, 700).maxLines(1),
                    row(dot(Color(0xFF22C55E), 6), text(live("tkHeaderSub"), Type::caption).maxLines(1))
                        .spacing(6))
                 .spacing(2)
                 .expand(),
             resolve,
             headerCircleButton(icons::refresh, live("tkRefreshTip"), [chat] { chat->load(); })
                 .named("refreshTickets"),
             headerCircleButton(icons::close, live("btnClose"), close).named("closeSupport"))
      .spacing(10)
      .padding(16, 0)
      .height(62);
}

// A bubble for each reply, in its place. One whose reply is as it was stays as it is, with its pictures,
// while replies come and go after it.
View replyList(Container& container, const Chat& chat) {
  const View list = column().spacing(14);
  struct Place {
    State<std::optional<Json>> reply;
    Element* bubble;
  };
  const auto places = std::make_shared<QList<Place>>();
  watch(list.element(), [&container, chat, list, places] {
    const QList<Json> replies = chat->messages().get();
    untracked([&] {
      while (places->size() > replies.size()) places->takeLast().bubble->discard();
      while (places->size() < replies.size()) {
        const State<std::optional<Json>> reply;
        const View bubble = dynamic(
            [&container, reply] { return reply.get() ? replyBubble(container, *reply.get()) : View(); });
        list.element()->add(bubble.element());
        places->append({reply, bubble.element()});
      }
      for (qsizetype index = 0; index < replies.size(); ++index) (*places)[index].reply.set(replies[index]);
    });
  });
  return list;
}

// A chosen topic goes into the field, ready to be finished and sent.
View conversation(Container& container, const Chat& chat, const View& field) {
  const View welcome = dynamic([chat, input = QPointer<Element>(field.element())] {
    return welcomeSupportBubble(chat->messages().get().isEmpty(), [chat, input](const QString& topic) {
      chat->input.set(topic);
      if (input) input->setFocus();
    });
  });
  const View status = dynamic([chat] {
    if (!chat->messages().get().isEmpty()) return View();
    if (chat->loading().get()) return center(spinner(20));
    if (chat->error().get().isEmpty()) return View();
    return center(textButton([chat] { return chat->error().get() + " · " + serviceText("retry"); },
                             [chat] { chat->load(); }, {.icon = icons::refresh}));
  });
  const View content =
      column(welcome, status, replyList(container, chat),
             typingIndicatorBubble().visibleWhile(chat->assistantTyping()), supportTeamCard())
          .spacing(14)
          .padding(16);
  return scrollView(content, {.sticksToEnd = true, .onRefresh = [chat] { return chat->load(true); }});
}

View thumbnail(Container& container, const Chat& chat, const QString& url) {
  const View picture = isVideoUrl(url) ? center(icon(icons::playCircle, 26).color(colors::white))
                                             .size(54)
                                             .radius(10)
                                             .background(Color(0xFF1F1F24))
                                       : ticketImage(container, url, 54, 54);
  const View remove = center(icon(icons::close, 12).color(colors::white))
                          .size(18)
                          .round()
                          .background(Color(0xCC000000))
                          .named("detach")
                          .onTap([chat, url] { chat->detach(url); })
                          .at(Qt::AlignTop | Qt::AlignRight);
  return stack(picture.onTap([&container, url] { showFullImage(container, url); }), remove).size(58, 58);
}

View attachmentStrip(Container& container, const Chat& chat) {
  const View thumbnails = dynamic([&container, chat] {
    const View strip = row().spacing(8);
    for (const QString& url : chat->attached.get())
      strip.element()->add(thumbnail(container, chat, url).element());
    if (chat->uploadingPath().get()) {
      strip.element()->add(center(spinner(20).color(colors::white))
                               .size(54)
                               .radius(10)
                               .background(Color(0x99000000))
                               .named("uploadingThumb")
                               .element());
    }
    return strip;
  });
  const Text hint = [chat] {
    return serviceText(chat->uploading().get() ? "tkUploadingImgHint" : "tkImgReadyHint");
  };
  return row(thumbnails, text(hint, Type::caption).maxLines(2).expand())
      .spacing(10)
      .padding(16, 6)
      .height(72)
      .visibleWhile([chat] { return !chat->attached.get().isEmpty() || chat->uploading().get(); });
}

View messageField(const Chat& chat) {
  const Text hint = [chat] {
    const bool media = !chat->attached.get().isEmpty() || chat->uploading().get();
    return serviceText(media ? "tkInputCaptionHint" : "tkInputMsgHint");
  };
  return textField(chat->input, {.hint = hint, .maxLines = 4, .onSubmit = [chat] { chat->sendMessage(); }})
      .named("messageField")
      .expand();
}

View inputRow(Container& container, const Chat& chat, const View& field) {
  const Action send = [chat] { chat->sendMessage(); };
  const View pickButton = iconButton(icons::addPhotoAlternate, live("maxMedia"),
                                     [&container, chat] {
                                       if (chat->attached.get().size() >= SupportChat::kMostAttachments) {
                                         return chat->notice.add(serviceText("maxMedia"));
                                       }
                                       if (const auto path = container.get(mediaPickerProvider).pick(nullptr))
                                         chat->upload(*path);
                                     })
                              .disabledWhile(chat->uploading())
                              .named("attachImage");
  const View sendButton = dynamic([chat, send] {
                            if (chat->sending().get()) return spinner(18).padding(12);
                            return iconButton(icons::send, live("tkSendTip"), send).color(kSupportAccent);
                          }).named("sendMessage");
  return row(pickButton, field, sendButton).spacing(8).padding(12, 8).align(Align::center);
}

}  // namespace

View supportPage(const PageContext& context) {
  Container& container = context.container;
  const auto chat = std::make_shared<SupportChat>(container);
  chat->notice.listen(chat->lifetime(), [&container](const QString& message) {
    container.get(noticesProvider).showSnackBar({message, 2s});
  });
  chat->load();
  const View field = messageField(chat);
  const View chatColumn =
      column(header(chat, context.onBack), divider(), conversation(container, chat, field).expand(),
             attachmentStrip(container, chat), inputRow(container, chat, field))
          .maxWidth(720)
          .alignSelf(Align::center)
          .expand();
  return column(chatColumn).background(colors::surface).named("supportPage");
}

}  // namespace vesk
