/*
 * Checks how a connection status compares and prints with its failure, and that a guard runs one
 * action at a time.
 */
#include "features/connection/model/connection_status.h"

#include <gtest/gtest.h>

#include "features/connection/model/single_call.h"
#include "support/waiting.h"

namespace vesk {
namespace {

TEST(ConnectionStatus, IsLoggedWithItsFailure) {
  const auto failed = ConnectionStatus::disconnected(ConnectionFailure::invalidConfig("why"));
  EXPECT_NE(failed, ConnectionStatus::disconnected());
  EXPECT_EQ(failed.format(), "CONNECTION FAILURE: ConnectionFailure.invalidConfig(message: why)");
  EXPECT_EQ(ConnectionStatus::disconnecting().format(), "DISCONNECTING");
  // Unlike format(), this text spells out a failure that is null.
  EXPECT_EQ(toText(ConnectionStatus::disconnected()),
            "ConnectionStatus.disconnected(connectionFailure: null)");
}

TEST(SingleCall, TurnsCallersAwayUntilTheActionHasEndedInAnyWay) {
  SingleCall guard;
  const Completer<void> action;
  int turnedAway = 0;
  const auto run = [&](const Task<void>& task) {
    return guard.run([task] { return task; }, [&] { ++turnedAway; });
  };

  // The open completer keeps the first action running, so the second caller is turned away. Once
  // the failure has ended the first, the third gets in and the count stays at 1.
  const Task<void> first = run(action.task());
  await(run(readyTask()));
  action.completeError(std::make_exception_ptr(StateError("failed")));
  EXPECT_THROW(await(first), StateError);
  await(run(readyTask()));
  EXPECT_EQ(turnedAway, 1);
}

}  // namespace
}  // namespace vesk
