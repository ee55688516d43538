// The ways an answer goes bad on its way to a client: a service that changed its mind about types, a portal
// in the way, a connection that drops. Each spoils the route's usual answer.
#pragma once

#include "sandbox/service/server/message.h"

namespace vesk::sandbox {

enum class Spoil {
  wrongTypes,  // Numbers become texts, texts numbers, lists objects; a body that is no JSON becomes some.
  nulls,       // Every value is null, at every depth.
  html,        // A 200 with a captive portal's page.
  cut,         // The first half of the body.
  silence,     // Taken, and never answered.
};
constexpr auto enumNames(Spoil) {
  return std::array{"wrongTypes", "nulls", "html", "cut", "silence"};
}

// The answer as it arrives spoiled. Silence leaves it whole: the service holds it.
Response spoiled(Response answer, Spoil spoil);

}  // namespace vesk::sandbox
