#include "sandbox/orders/core_orders.h"

#include <control.grpc.pb.h>
#include <grpcpp/create_channel.h>

namespace vesk::sandbox {

void giveCoreOrder(int port, const std::string& token, const std::string& json) {
  grpc::ChannelArguments arguments;
  arguments.SetInt(GRPC_ARG_ENABLE_HTTP_PROXY, 0);
  arguments.SetInt(GRPC_ARG_USE_LOCAL_SUBCHANNEL_POOL, 1);
  sandbox_core::Control::Stub control(grpc::CreateCustomChannel(
      "ipv4:127.0.0.1:" + std::to_string(port), grpc::InsecureChannelCredentials(), arguments));
  grpc::ClientContext context;
  context.AddMetadata("x-vesk-token", token);
  sandbox_core::Order order;
  order.set_json(json);
  sandbox_core::Done done;
  const grpc::Status status = control.Give(&context, order, &done);
  if (!status.ok()) throw std::runtime_error(json + ": " + status.error_message());
}

}  // namespace vesk::sandbox
