/*
 * Checks the detail object of a telemetry event against a table of key sequences, so that a
 * missing, extra or misplaced key fails a test. keepsDetailOrder collects the keys of the JSON,
 * looks up the forms for the event and passes if one of them fits. queuedDetails reads the stored
 * queue, picks the entries of one event and puts each detail through the same check. Only keys and
 * their order count here; values are not looked at.
 */
#include "support/event_details.h"

#include <QMap>

#include "core/preferences/preference_store.h"

namespace vesk {
namespace {

// The keys as they arrive: the caller's, then those that the enrichment adds. A key marked "?" may be left
// out.
const QMap<QString, QStringList> kForms{
    {"api_call_fail", {"op stage err? platform os app ver build"}},
    {"update_check_fail", {"stage err? platform os app ver build"}},
    {"update_prompt", {"action to force? err? platform os app ver build"}},
    {"sub_import_fail",
     {"reason stage platform os app ver build", "reason host platform os app err ver build"}},
    {"sub_url_stale", {"from to platform app os ver build"}},
    {"core_start_fail",
     {"platform os app where kind hint err ver build", "platform os app where err ver build",
      "platform where kind streak app os ver build"}},
    {"bg_core_retry", {"platform os app ok err? ver build"}},
    {"tun_slot_retry", {"platform os app ok err? ver build"}},
    {"isp_line_filter", {"platform isp src hidden kept app os ver build"}},
    {"node_drop", {"platform os app node? host? nid? pick? up_s up_src kind? ver build"}},
    {"no_egress", {"platform os app ms targets fg flow_s? node? host? nid? pick? ver build"}},
    {"no_egress_remediated", {"platform os app fg flow_s? ver build"}},
    {"cdn_edge_dead", {"edge kind n switched probe spare? platform app os ver build"}},
    {"transport_policy",
     {"policy_id revision sha256 status reason? attempt? platform app", "status reason platform app",
      "policy_id revision sha256 status attempt matched implementation business_verified platform app"}},
    {"domain_probe", {"purpose hosts picked all_down platform app os ver build"}},
    {"node_throughput",
     {"node host? nid? pick? mbps mode net? rtt_ms? dur_s bytes ver build platform app os"}},
    {"node_rtt", {"node host? nid? pick? rtt_ms net? ver build platform app os"}},
    {"node_list_snapshot", {"source node_count sub_host? sub_age_hours? platform os app ver build"}},
    {"resource_sample", {"cpu_pct? rss_mb tun_impl warp fg ver build platform os win_s app"}},
    {"ruleset_degraded", {"degraded ok absent age_s ver build platform app os"}},
    {"create_requested", {"method? chain? platform app os ver build"}},
    {"create_err", {"err ms? method? platform app os ver build"}},
    {"create_ok", {"ms order_no method? platform app os ver build"}},
    {"pay_page_opened", {"method? chain? platform app os ver build"}},
    {"pay_page_failed", {"reason method? platform app os ver build", "err platform app os ver build"}},
    {"pay_returned", {"order_no method platform app os ver build"}},
    {"pay_success", {"source platform app os ver build"}},
    {"buy_clicked", {"source platform app os ver build"}},
    {"upsell_opened", {"source region? platform app os ver build"}},
    {"pay_identity_gate", {"action platform app os ver build"}},
    {"bind_sheet_shown", {"where platform app os ver build"}},
    {"bind_code_sent", {"where ok status resend platform app os ver build"}},
    {"bind_ok", {"where merge with_password platform app os ver build"}},
    {"bind_nag_shown",
     {"conn where n paid platform app os ver build", "where paid platform app os ver build"}},
    {"bind_nag_click",
     {"action where n? platform app os ver build", "action where days platform app os ver build"}},
};

// Builds the key list that the form would give for this detail, then compares it whole with the
// real one. For the form "err ms? method? platform app os ver build" and a detail without "ms",
// the expected list is err, method, platform, app, os, ver, build. An unknown key, a repeated one
// or two that are swapped make the lists differ.
bool fits(const QString& form, const QStringList& keys) {
  QStringList expected;
  for (QString key : form.split(' ')) {
    const bool optional = key.endsWith('?');
    // The mark has to go before the lookup below, since the detail's own keys carry no "?".
    if (optional) key.chop(1);
    // A required key is added even if the detail lacks it, which is what makes the comparison
    // fail. An optional key that is absent is left out instead.
    if (!optional || keys.contains(key)) expected.append(key);
  }
  return expected == keys;
}

}  // namespace

testing::AssertionResult keepsDetailOrder(const QString& event, const Json& detail) {
  QStringList keys;
  for (const auto& item : detail.items()) keys.append(QString::fromStdString(item.key()));
  // An event without a row yields an empty list, so a new event is checked only once it has been
  // given a row in kForms.
  const QStringList forms = kForms.value(event);
  // The forms of one event are alternatives, and one that fits is enough: "pay_page_failed" may
  // start with "reason" or with "err", but not with both.
  if (forms.isEmpty() || std::ranges::any_of(forms, [&](const QString& form) { return fits(form, keys); }))
    return testing::AssertionSuccess();
  return testing::AssertionFailure() << event.toStdString() << " has " << keys.join(' ').toStdString();
}

// Reads the queue without changing it and keeps its order. A preference that was never stored
// counts as an empty queue. A detail with wrong keys marks the test as failed but is still
// returned, because EXPECT_TRUE does not stop the function.
QList<Json> queuedDetails(const PreferenceStore& store, const QString& event) {
  QList<Json> details;
  for (const QString& entry : store.getStringList("vesk_telemetry_queue").value_or(QStringList())) {
    const Json queued = parseJson(entry.toUtf8());
    // Other events are skipped before the check, as their details would be held against the wrong
    // forms.
    if (looseField<QString>(queued, "event") != event) continue;
    EXPECT_TRUE(keepsDetailOrder(event, field(queued, "detail")));
    details.append(field(queued, "detail"));
  }
  return details;
}

}  // namespace vesk
