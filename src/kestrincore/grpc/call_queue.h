// The completion queue of one channel's calls, and the thread that waits on it. The thread sleeps until an
// operation of a call ends, so a quiet channel costs no processor time.
#pragma once

#include <grpcpp/completion_queue.h>
#include <thread>

namespace vesk {

// What a call hands gRPC as the tag of an operation. The queue's thread runs it when the operation ends,
// with whether it went through.
class CallStep {
public:
  virtual void done(bool ok) = 0;

protected:
  ~CallStep() = default;
};

class CallQueue {
public:
  CallQueue();
  CallQueue(const CallQueue&) = delete;
  CallQueue& operator=(const CallQueue&) = delete;
  ~CallQueue();  // Every call on it must have ended: a shut queue takes no more operations.

  grpc::CompletionQueue* get() { return &m_queue; }

private:
  grpc::CompletionQueue m_queue;
  std::thread m_thread;
};

}  // namespace vesk
