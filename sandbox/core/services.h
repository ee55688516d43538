// The gRPC services of the sandbox core.
#pragma once

#include <memory>

namespace grpc {
class Service;
}

namespace vesk::sandbox {

class Backstage;

std::unique_ptr<grpc::Service> makeCoreService(Backstage& backstage);
std::unique_ptr<grpc::Service> makeHelloService(Backstage& backstage);

// Takes a test's orders. Each is a JSON object, by its "order":
//   fault       method, kind, code, message, after, times (see Fault)
//   clear       forgets the faults and lets hanging calls go on
//   endStreams  method, code, message: ends the open streams of a method with that gRPC status
//   traffic     up, down: reports so many bytes per second on top of the counted ones
//   log         level, message
//   crash       code, message: stops unasked, with that message type
//   allow       option: starts although "tun" or "warp" is asked for; "warp" also hands out accounts
std::unique_ptr<grpc::Service> makeControlService(Backstage& backstage);

}  // namespace vesk::sandbox
