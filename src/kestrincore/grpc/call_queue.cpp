/*
 * Runs the step of each finished operation on one thread, until the queue is shut and drained.
 */
#include "kestrincore/grpc/call_queue.h"

namespace vesk {

CallQueue::CallQueue()
    : m_thread([this] {
        void* tag = nullptr;
        bool ok = false;
        while (m_queue.Next(&tag, &ok)) static_cast<CallStep*>(tag)->done(ok);
      }) {}

CallQueue::~CallQueue() {
  m_queue.Shutdown();
  m_thread.join();
}

}  // namespace vesk
