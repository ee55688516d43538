/*
 * Makes an offer from the service's JSON answer or from an appcast feed. For a feed, readItem
 * gathers the facts of one item by their names without prefix, and fromAppcast goes through the
 * items in a single pass, keeping the best so far.
 */
#include "features/app_update/model/update_offer.h"

#include <QXmlStreamReader>

#include "features/app_update/model/semantic_version.h"

namespace vesk {
namespace {

struct AppcastItem {
  UpdateOffer offer;
  QString os;
  QString minimumVersion;
};

// Feeds differ in their namespace, and in whether a fact is an element or an attribute of the enclosure.
AppcastItem readItem(QXmlStreamReader& xml) {
  QHash<QString, QString> facts;
  // The reader is also at its end after an error, so a broken feed cannot keep this loop running.
  while (!xml.atEnd() && !(xml.readNext() == QXmlStreamReader::EndElement && xml.name() == u"item")) {
    // Stepping over only the start of "tags" lets its children be read as facts of the item, so a
    // criticalUpdate inside it is found.
    if (!xml.isStartElement() || xml.name() == u"tags") continue;
    const QString name = xml.name().toString();
    if (name == "enclosure") {
      for (const auto& attribute : xml.attributes())
        facts[attribute.name().toString()] = attribute.value().toString();
    }
    // This reads up to the element's end tag and leaves nested elements out. An empty element
    // still gets an entry, which is why criticalUpdate is tested by presence and not by text.
    facts[name] = xml.readElementText(QXmlStreamReader::SkipChildElements);
  }
  const auto fact = [&](const char* name) { return facts.value(name).trimmed(); };
  return {{fact(facts.contains("shortVersionString") ? "shortVersionString" : "version"), fact("url"),
           fact("description"), facts.contains("criticalUpdate")},
          fact("os"),
          fact("minimumVersion")};
}

}  // namespace

UpdateOffer UpdateOffer::fromVersionAnswer(const Json& answer) {
  const auto text = [&](const char* key) { return looseField<QString>(answer, key).value_or(""); };
  return {text("latest_version"), text("download_url"), text("changelog"),
          field(answer, "force_update") == true};
}

std::optional<UpdateOffer> UpdateOffer::fromAppcast(const QByteArray& feed, const QString& runningVersion) {
  const auto running = SemanticVersion::parse(runningVersion);
  // Starting from the running version leaves only newer items to win. Each winner raises the bar,
  // so of two items with the same version the first one stays.
  std::optional<SemanticVersion> newest = running;
  std::optional<UpdateOffer> best;

  QXmlStreamReader xml(feed);
  while (running && !xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"item") continue;
    const AppcastItem item = readItem(xml);
    const auto version = SemanticVersion::parse(item.offer.latestVersion);
    if (!version || *version <= *newest || !(item.os.isEmpty() || item.os.startsWith("windows"))) continue;
    const auto minimum = SemanticVersion::parse(item.minimumVersion);
    newest = version;
    best = item.offer;
    // A critical mark stays, and a minimum can only add force: running 1.5 with a minimum of 1.6
    // makes the offer forced. An unreadable minimum changes nothing.
    best->force |= minimum && *running < *minimum;
  }
  // An XML error discards even an offer that was found before it. An unreadable running version
  // skips the loop and gives none as well.
  return xml.hasError() ? std::nullopt : best;
}

}  // namespace vesk
