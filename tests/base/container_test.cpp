/*
 * Checks that a container makes services on demand, shares them, accepts overrides only before
 * first use and refuses cycles. Car depends on Engine through its constructor, and Loop depends on
 * itself.
 */
#include "base/container.h"

#include <gtest/gtest.h>

#include "support/waiting.h"

namespace vesk {
namespace {

struct Engine : Owner {
  int power = 1;
};
constexpr Provider<Engine> engineProvider{"engineProvider"};

struct Car {
  explicit Car(Container& container) : engine(container.get(engineProvider)) {}
  // Reads the engine while the container is being destroyed, so the engine must still exist
  // although its lifetime has ended.
  ~Car() { EXPECT_TRUE(engine.lifetime().ended()) << "tasks end first, and a dependency outlives its user"; }

  Engine& engine;
};
constexpr Provider<Car> carProvider{"carProvider"};

struct Loop {
  explicit Loop(Container& container);
};
constexpr Provider<Loop> loopProvider{"loopProvider"};
Loop::Loop(Container& container) {
  container.get(loopProvider);
}

TEST(Container, MakesEachServiceOnceAndTakesOverridesOnlyBeforeThat) {
  Container plain;
  EXPECT_EQ(&plain.get(carProvider).engine, &plain.get(engineProvider));
  // Making the car has already made the engine, so the override comes too late.
  EXPECT_THROW(plain.override(engineProvider, std::make_shared<Engine>()), StateError);

  Container tuned;
  tuned.override(engineProvider, std::make_shared<Engine>()).power = 9;
  EXPECT_EQ(tuned.get(carProvider).engine.power, 9);
}

TEST(Container, RefusesACycle) {
  Container container;
  EXPECT_THROW(container.get(loopProvider), StateError);
  // The failed attempt must leave no half-made entry behind.
  EXPECT_FALSE(container.has(loopProvider));
}

}  // namespace
}  // namespace vesk
