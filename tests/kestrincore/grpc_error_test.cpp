#include "kestrincore/grpc_error.h"

#include <gtest/gtest.h>

namespace vesk {
namespace {

TEST(GrpcErrorKinds, TellADroppedConnectionFromACoreThatCouldNotBeReached) {
  struct Case {
    GrpcCode code;
    const char* detail;
    bool stillConnected;
    bool dropped;
    bool couldNotConnect;
  };
  const Case cases[] = {
      {GrpcCode::unavailable, "failed to connect to all addresses", false, false, true},
      {GrpcCode::unavailable, "Socket closed", true, true, false},
      {GrpcCode::unavailable, "End of TCP stream", true, true, false},
      {GrpcCode::unavailable, "Verbindung getrennt", false, true, false},
      {GrpcCode::unavailable, "Verbindung getrennt", true, false, false},
      {GrpcCode::unknown, "Stream removed", true, true, false},
      {GrpcCode::unknown, "HTTP/2 error code: PROTOCOL_ERROR", true, true, false},
      {GrpcCode::unknown, "the core failed", true, false, false},
      {GrpcCode::unauthenticated, "invalid token", true, false, false},
      {GrpcCode::deadlineExceeded, "Deadline Exceeded", false, false, false},
  };
  for (const Case& c : cases) {
    const GrpcError error(c.code, c.detail, c.stillConnected);
    EXPECT_EQ(error.wasDropped(), c.dropped) << c.detail;
    EXPECT_EQ(error.couldNotConnect(), c.couldNotConnect) << c.detail;
  }
}

}  // namespace
}  // namespace vesk
