#include "sandbox/service/demo_data.h"

#include "version.h"

namespace vesk::sandbox {
namespace {

constexpr char kPlans[] = R"([
  {"id": 11, "name": "VIP 3天体验", "tier": "vip", "days": 3, "traffic_gb": 100.0,
   "price_cny": 6.0, "price_usdt": 0.85, "discount_label": "-20%", "discount_remaining_sec": 86400},
  {"id": 5, "name": "VIP 月付", "tier": "vip", "days": 30, "traffic_gb": 500.0,
   "price_cny": 25.0, "price_usdt": 3.5},
  {"id": 6, "name": "VIP 季付", "tier": "vip", "days": 90, "traffic_gb": 1500.0,
   "price_cny": 68.0, "price_usdt": 9.5},
  {"id": 7, "name": "VIP 年付 7折", "tier": "vip", "days": 365, "traffic_gb": 6000.0,
   "price_cny": 210.0, "price_usdt": 29.4},
  {"id": 12, "name": "SVIP 3天体验", "tier": "svip", "days": 3, "traffic_gb": 0.0,
   "price_cny": 10.0, "price_usdt": 1.4},
  {"id": 8, "name": "SVIP 月付", "tier": "svip", "days": 30, "traffic_gb": 0.0,
   "price_cny": 50.0, "price_usdt": 7.0, "discount_price_cny": 40.0, "discount_price_usdt": 5.6,
   "discount_label": "-20%", "discount_remaining_sec": 86400},
  {"id": 10, "name": "SVIP 年付 7折", "tier": "svip", "days": 365, "traffic_gb": 0.0,
   "price_cny": 420.0, "price_usdt": 58.7}])";

constexpr char kTasks[] = R"([
  {"key": "check_in", "title": "Daily check-in", "description": "Drop by once a day.",
   "icon": "calendar-check", "points": 5, "participant": 18240, "limit_period": "day", "limit_count": 1,
   "verify_mode": "none", "params": {}},
  {"key": "follow_x", "title": "Follow us on X", "description": "Hear of new nodes first.",
   "icon": "x", "points": 50, "participant": 6312, "limit_period": "once", "verify_mode": "x_follow",
   "params": {"x_target": "vesk_example", "target_url": "https://x.example/vesk_example"}},
  {"key": "repost_x", "title": "Repost our news", "description": "Pass today's post on.",
   "icon": "repost", "points": 20, "participant": 2871, "limit_period": "day", "limit_count": 1,
   "verify_mode": "x_repost",
   "params": {"x_tweet_id": 1876543210987654321, "x_tweet_text": "New nodes in Seoul and Sydney are live.",
              "target_url": "https://x.example/vesk_example/status/1876543210987654321"}},
  {"key": "join_group", "title": "Join the Telegram group", "description": "Ask questions and get tips.",
   "icon": "telegram", "points": 30, "participant": 9450, "limit_period": "once",
   "verify_mode": "tg_member", "params": {}},
  {"key": "share_post", "title": "Share our latest post", "description": "Pass it on to a group you are in.",
   "icon": "share", "points": 40, "participant": 3120, "limit_period": "week", "limit_count": 2,
   "verify_mode": "link",
   "params": {"target_url": "https://x.example/vesk_example", "target_label": "Open the post"}},
  {"key": "review", "title": "Write a review", "description": "Tell others what you think.",
   "icon": "star", "points": 80, "participant": 734, "limit_period": "once", "verify_mode": "screenshot",
   "params": {"target_url": "https://reviews.example/vesk"}},
  {"key": "reply", "title": "Recommend Vesk in a reply", "description": "Help somebody who is looking.",
   "icon": "share", "points": 100, "participant": 1206, "limit_period": "week", "limit_count": 3,
   "verify_mode": "link_screenshot",
   "params": {"platforms": ["reddit", "x", "youtube", "xiaohongshu", "other"],
              "reply_templates": [{"title": "Short", "text": "Vesk has worked well for me.",
                                   "text_link": "Vesk has worked well for me: https://go.vesk.example"}],
              "tutorial": ["Find a question that Vesk answers.", "Reply to it.", "Send us the link."],
              "materials": [{"title": "Vesk in thirty seconds", "caption": "Fast and private: try Vesk",
                             "video_url": "https://media.vesk.example/intro.mp4", "thumb_url": "/media/intro.png"},
                            {"title": "Setting up", "video_url": "https://media.vesk.example/setup.mp4"}],
              "invite_vip": {"min_invites": 5, "min_days": 7, "max_days": 90},
              "bonus": {"points": 50, "per_likes": 100, "cap": 2000}, "commission": {"rate": 30}}}])";

constexpr char kRewards[] = R"([
  {"key": "vip_1d", "title": "VIP for 1 day", "cost_points": 100, "tier": "vip", "days": 1},
  {"key": "vip_7d", "title": "VIP for 7 days", "cost_points": 500, "tier": "vip", "days": 7},
  {"key": "svip_7d", "title": "SVIP for 7 days", "cost_points": 900, "tier": "svip", "days": 7}])";

constexpr char kAnnouncements[] = R"([
  {"id": 2, "title": "首尔与悉尼节点上线", "content": "更新订阅即可使用新节点。",
   "title_en": "New nodes in Seoul and Sydney", "content_en": "Update your subscription to use them."},
  {"id": 1, "title": "周日凌晨例行维护", "content": "02:00 至 02:30，香港节点可能短暂中断。",
   "title_en": "Maintenance on Sunday",
   "content_en": "Hong Kong nodes may drop briefly between 02:00 and 02:30."}])";

QDateTime daysAgo(int days) {
  return QDateTime::currentDateTimeUtc().addDays(-days);
}

Json pastOrder(const QString& number, const Json& plan, const char* method, int age) {
  return {{"order_no", number},
          {"status", "paid"},
          {"plan_name", plan["name"]},
          {"days", plan["days"]},
          {"amount_cny", plan["price_cny"]},
          {"amount_usdt", plan["price_usdt"]},
          {"payment_method", method},
          {"created_at", timeJson(daysAgo(age))},
          {"paid_at", timeJson(daysAgo(age).addSecs(50))}};
}

void addDemoAccount(ServiceState& state) {
  Account& demo = state.accounts.create();
  demo.email = kDemoEmail;
  demo.password = kDemoPassword;
  demo.inviteCode = kDemoInviteCode;
  demo.grant("vip", 23);
  demo.usedGb = 137.4;
  demo.balanceUsdt = 3.15;
  demo.points = 240;
  demo.bonusDays = 7;
  demo.devices = {{"demo-phone", "Android phone", "203.0.113.24", daysAgo(0).addSecs(-1500)},
                  {"demo-laptop", "MacBook", "198.51.100.7", daysAgo(3)}};
  demo.orders = {pastOrder("VK1000002", state.plans[1], "alipay", 7),
                 pastOrder("VK1000001", state.plans[0], "usdt", 10)};
  demo.invitees = {{"li***", daysAgo(1)},
                   {"ma***", daysAgo(2), true},
                   {"Device user", daysAgo(4)},
                   {"ch***", daysAgo(6), true},
                   {"an***", daysAgo(9), true}};
}

}  // namespace

void addDemoData(ServiceState& state) {
  state.latestVersion = VESK_VERSION;
  state.latestVersionCode = QString(VESK_BUILD_NUMBER).toInt();
  state.plans = objectsIn(parseJson(kPlans));
  state.tasks = objectsIn(parseJson(kTasks));
  state.rewards = objectsIn(parseJson(kRewards));
  state.announcements = objectsIn(parseJson(kAnnouncements));
  addDemoAccount(state);
}

}  // namespace vesk::sandbox
