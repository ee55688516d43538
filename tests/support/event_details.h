// The keys of each client event's detail, in the order in which the service reads them.
#pragma once

#include <gtest/gtest.h>

#include "base/json.h"

namespace vesk {

class PreferenceStore;

// Whether the detail holds the keys of one of the event's forms, in that order. An event that has no form
// here passes.
testing::AssertionResult keepsDetailOrder(const QString& event, const Json& detail);

// The details of the events of that name that wait in the queue for want of a service, each checked as
// above.
QList<Json> queuedDetails(const PreferenceStore& store, const QString& event);

}  // namespace vesk
