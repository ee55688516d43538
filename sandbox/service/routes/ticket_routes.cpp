// Support tickets, their attachments, and an assistant that answers each new ticket the next time the client
// looks.
#include "sandbox/service/routes/routes.h"

#include <QFileInfo>

namespace vesk::sandbox {
namespace {

// 8 times 2 to the power of 20, which is 8,388,608 bytes.
constexpr qsizetype kMostUploadBytes = 8 << 20;
// Compared with the type that the upload declares for itself; the bytes are not examined.
const QStringList kMediaTypes{"image/png", "image/jpeg",      "image/gif", "image/webp",
                              "video/mp4", "video/quicktime", "video/webm"};

QString now() {
  return toText(timeJson(QDateTime::currentDateTimeUtc()));
}

// Both flags follow fromSupport because the assistant is the only one who answers for support
// here.
Json message(int id, const QString& content, bool fromSupport) {
  return {{"id", id},
          {"content", content},
          {"is_admin", fromSupport},
          {"is_ai", fromSupport},
          {"created_at", now()}};
}

// The service stores a message with its attachments as markers.
QString withMarkers(const Request& request) {
  // The text comes first and the attachments follow, one to a line, in the order the client sent
  // them.
  QStringList lines{request.textOr("content")};
  for (const Json& url : request.json().value("images", Json::array())) {
    const QString link = toText(url);
    // Only the ending of the link tells the two apart: /uploads/3.mp4 becomes
    // [video]/uploads/3.mp4[/video], and a link with no video ending is marked as a picture.
    const bool video = link.endsWith(".mp4") || link.endsWith(".mov") || link.endsWith(".webm");
    lines.append(video ? "[video]" + link + "[/video]" : "[img]" + link + "[/img]");
  }
  // Without this, a message that has attachments but no text would begin with a blank line.
  lines.removeAll("");
  return lines.join('\n');
}

// The order decides: a message with a picture gets the first answer even when it also says "slow".
// The picture is recognised by the marker that withMarkers wrote.
QString answerTo(const QString& content) {
  if (content.contains("[img]"))
    return "Thanks for the screenshot. Please switch to another node and try again.";
  if (content.contains("slow", Qt::CaseInsensitive))
    return "Please run the speed test and pick the fastest node.";
  return "Thanks for writing. A colleague will follow up here shortly; meanwhile please reconnect once.";
}

// Searches the caller's own tickets only, so a ticket of another account is not found by its
// number. The reference leads into the account, so changes made through it last.
Json& ticketOf(Account& account, const Request& request) {
  return entryWith(account.tickets, "id", request.params["ticket"].toInt());
}

// Replies are only ever appended, so the size gives the next number: a ticket with two replies
// continues with 3.
int nextReplyId(const Json& ticket) {
  return int(ticket["replies"].size()) + 1;
}

// The assistant has answered by the time the client asks again.
void answerWaiting(Account& account) {
  for (Json& ticket : account.tickets) {
    if (!ticket.value("awaiting_answer", false)) continue;
    // Clearing the flag keeps the same message from being answered twice; reply sets it again.
    ticket.erase("awaiting_answer");
    // The last reply is the user's, because the flag is set only along with a message of theirs.
    // The text is copied out before push_back, which may move the replies in memory.
    const QString asked = toText(ticket["replies"].back()["content"]);
    ticket["replies"].push_back(message(nextReplyId(ticket), answerTo(asked), true));
    ticket["status"] = "replied";
    ++account.unreadTickets;
  }
}

Response listTickets(ServiceState& state, const Request& request) {
  Account& account = state.accounts.authenticate(request);
  // This is where the assistant does its work, so it has to come before the list is built or the
  // new answers would be missing.
  answerWaiting(account);
  Json list = Json::array();
  // Tickets are appended as they are created, so walking backwards puts the newest first.
  for (auto ticket = account.tickets.rbegin(); ticket != account.tickets.rend(); ++ticket) {
    Json shown = *ticket;
    shown.erase("awaiting_answer");
    list.push_back(shown);
  }
  return jsonResponse({{"tickets", list}, {"total", list.size()}});
}

// Reads the counter without running answerWaiting, so an answer is counted only after the list has
// been requested.
Response unreadTickets(ServiceState& state, const Request& request) {
  return jsonResponse({{"count", state.accounts.authenticate(request).unreadTickets}});
}

Response viewTicket(ServiceState& state, const Request& request) {
  Account& account = state.accounts.authenticate(request);
  Json& ticket = ticketOf(account, request);
  if (ticket["status"] == "replied") account.unreadTickets = std::max(0, account.unreadTickets - 1);
  return jsonResponse(ticket);
}

// A subject may be used again once the earlier ticket is closed. The comparison covers this
// account's tickets only.
Response createTicket(ServiceState& state, const Request& request) {
  Account& account = state.accounts.authenticate(request);
  const QString subject = request.text("subject");
  for (const Json& ticket : account.tickets) {
    if (ticket["subject"] == subject && ticket["status"] != "closed")
      throw Refusal{409, "A ticket with this subject is open"};
  }
  // The counter belongs to the service, so ticket numbers are unique across accounts.
  const int id = ++state.lastTicket;
  // The opening message is stored as reply 1, and nextReplyId goes on from there. The
  // awaiting_answer flag hands the ticket to answerWaiting.
  const Json ticket = {{"id", id},
                       {"subject", subject},
                       {"status", "open"},
                       {"created_at", now()},
                       {"replies", Json::array({message(1, withMarkers(request), false)})},
                       {"awaiting_answer", true}};
  account.tickets.append(ticket);
  return jsonResponse({{"id", id}});
}

// Hands the ticket back to the assistant. If the user writes twice before the next listing, one
// answer is given, to the later message.
Response reply(ServiceState& state, const Request& request) {
  Account& account = state.accounts.authenticate(request);
  Json& ticket = ticketOf(account, request);
  if (ticket["status"] == "closed") throw Refusal{400, "This ticket is closed"};
  ticket["replies"].push_back(message(nextReplyId(ticket), withMarkers(request), false));
  ticket["status"] = "user_replied";
  ticket["awaiting_answer"] = true;
  return okResponse();
}

Response closeTicket(ServiceState& state, const Request& request) {
  ticketOf(state.accounts.authenticate(request), request)["status"] = "closed";
  return okResponse();
}

Response upload(ServiceState& state, const Request& request) {
  state.accounts.authenticate(request);
  if (!request.files.contains("file")) throw Refusal{400, "No file"};
  const UploadedFile& file = request.files["file"];
  // A file of exactly the limit is still accepted.
  if (file.content.size() > kMostUploadBytes) throw Refusal{413, "The file is larger than 8 MB"};
  if (!kMediaTypes.contains(file.contentType)) throw Refusal{400, "Only images and videos"};
  // The number comes from the count of stored files: with two stored, shot.png becomes
  // /uploads/3.png. The ending has to be kept because withMarkers tells videos from pictures by
  // it.
  const QString path =
      QString("/uploads/%1.%2").arg(state.uploads.size() + 1).arg(QFileInfo(file.name).suffix());
  state.uploads.insert(path, file);
  return jsonResponse({{"url", path}});
}

// Served without a token, as a storage bucket would.
Response uploaded(ServiceState& state, const Request& request) {
  // Puts back the prefix under which upload stored the file, so the two must change together.
  const auto file = state.uploads.find("/uploads/" + request.params["file"]);
  if (file == state.uploads.end()) throw Refusal{404, "No such file"};
  return {.contentType = file->contentType, .body = file->content};
}

}  // namespace

void addTicketRoutes(Router& router) {
  router.get("/api/tickets", listTickets);
  router.post("/api/tickets", createTicket);
  router.post("/api/tickets/upload", upload);
  // This path also has the shape of the {ticket} route that follows, so keep both in mind when
  // changing either.
  router.get("/api/tickets/unread-count", unreadTickets);
  router.get("/api/tickets/{ticket}", viewTicket);
  router.post("/api/tickets/{ticket}/reply", reply);
  router.add("PUT", "/api/tickets/{ticket}/close", closeTicket);
  router.get("/uploads/{file}", uploaded);
}

}  // namespace vesk::sandbox
