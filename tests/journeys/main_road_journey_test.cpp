// The main road: a new user signs up at the gate, connects with one press, browses through the proxy, changes
// node and disconnects.
#include "support/main_road_fixture.h"

namespace vesk {
namespace {

TEST_F(MainRoadJourney, SignUpConnectBrowseChangeNodeAndDisconnect) {
  signUpConnectBrowseChangeNodeAndDisconnect();
}

}  // namespace
}  // namespace vesk
