// One end of a message pipe. Messages sent on one end reach the other end's
// receiver as tasks on the sequence where that end was bound, in order,
// never inside the sending call; messages sent before the other end is
// bound wait for it. Closing an end (or destroying it) runs the other end's
// disconnect handler on its sequence, after the messages that arrived before
// (a paused end hears of it once resumed); so does a message the receiver
// refuses, which closes the receiving end.
//
// Threading: each end is used on one sequence; the pipe between them is
// guarded by a lock.

#ifndef STANDIN_MOJO_PUBLIC_CPP_BINDINGS_LIB_PIPE_ENDPOINT_H_
#define STANDIN_MOJO_PUBLIC_CPP_BINDINGS_LIB_PIPE_ENDPOINT_H_

#include <utility>

#include "base/functional/callback.h"
#include "base/memory/scoped_refptr.h"
#include "base/task/sequenced_task_runner.h"

namespace mojo {
class Message;
class MessageReceiver;
}  // namespace mojo

namespace mojo::internal {

class Pipe;

class PipeEndpoint {
 public:
  PipeEndpoint();
  PipeEndpoint(PipeEndpoint&& other);
  PipeEndpoint& operator=(PipeEndpoint&& other);
  PipeEndpoint(const PipeEndpoint&) = delete;
  PipeEndpoint& operator=(const PipeEndpoint&) = delete;
  ~PipeEndpoint();

  static std::pair<PipeEndpoint, PipeEndpoint> CreatePair();

  bool is_valid() const { return pipe_ != nullptr; }
  // The other end was closed (or refused a message).
  bool PeerClosed() const;

  // REQUIRES: valid. Dropped when the other end is closed.
  void Send(Message message);
  // Delivers what arrives to `receiver` on `runner` (null: the current
  // sequence), where the end is then used. REQUIRES: valid, not bound;
  // `receiver` outlives the binding.
  void Bind(MessageReceiver* receiver,
            scoped_refptr<base::SequencedTaskRunner> runner = nullptr);
  // Stops delivering to the bound receiver and drops the handlers; the end
  // stays open and may be bound again (on any sequence). REQUIRES: valid.
  void Unbind();
  // Runs on `runner`; null: the sequence the end is bound on, else the
  // current one.
  void SetDisconnectHandler(
      base::OnceClosure handler,
      scoped_refptr<base::SequencedTaskRunner> runner = nullptr);
  // Runs `watcher` on the current sequence when the other end closes, apart
  // from the disconnect handler that the end's user may set later.
  void SetPeerClosedWatcher(base::OnceClosure watcher);
  // Runs `handler` on the current sequence when the other end refuses a
  // message this end sent (the disconnect follows).
  void SetPeerRefusedHandler(base::OnceClosure handler);
  // While paused, arriving messages wait; resuming delivers them in order.
  // REQUIRES: valid.
  void SetPaused(bool paused);
  // Makes the end invalid; the other end hears of it.
  void Close();

 private:
  PipeEndpoint(scoped_refptr<Pipe> pipe, int side);

  scoped_refptr<Pipe> pipe_;
  int side_ = 0;
};

}  // namespace mojo::internal

#endif  // STANDIN_MOJO_PUBLIC_CPP_BINDINGS_LIB_PIPE_ENDPOINT_H_
