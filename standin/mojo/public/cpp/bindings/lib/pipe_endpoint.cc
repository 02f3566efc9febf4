/*
 * Passes messages between the two ends of an in-process pipe by posting tasks. Both ends share one
 * ref-counted Pipe, whose two Sides sit behind a single lock; a PipeEndpoint holds just a
 * reference and an index. Sending queues the message on the opposite side and, if that side is
 * bound, posts a delivery task that pops one message and hands it over with the lock released.
 * Closing a side drops its queue and handlers and posts the other side's disconnect handler and
 * watcher; a refused message closes the receiving side by the same path. Delivery and disconnect
 * tasks keep the Pipe alive until they have run.
 */
#include "mojo/public/cpp/bindings/lib/pipe_endpoint.h"

#include <deque>

#include "base/check.h"
#include "base/functional/bind.h"
#include "base/logging.h"
#include "base/memory/ref_counted.h"
#include "base/synchronization/lock.h"
#include "base/task/sequenced_task_runner.h"
#include "base/thread_annotations.h"
#include "mojo/public/cpp/bindings/message.h"

namespace mojo::internal {

class Pipe : public base::RefCountedThreadSafe<Pipe> {
 public:
  struct Side {
    bool closed = false;
    // Arrivals wait in `queue` while paused.
    bool paused = false;
    MessageReceiver* receiver = nullptr;
    // Set by Bind and reset by Unbind but not by a close, so the CHECK in Bind also stops a second
    // bind after a close.
    scoped_refptr<base::SequencedTaskRunner> runner;
    std::deque<Message> queue;
    base::OnceClosure disconnect_handler;
    // The handler waits for the messages still queued (or paused).
    bool disconnect_deferred = false;
    // Where the handler runs: the sequence that set it (a remote end is
    // never bound for receiving).
    scoped_refptr<base::SequencedTaskRunner> disconnect_runner;
    // Beside the handler, for whoever owns the end without using it (a
    // service factory); and what runs when the other end refuses a message.
    base::OnceClosure closed_watcher;
    scoped_refptr<base::SequencedTaskRunner> closed_watcher_runner;
    base::OnceClosure refused_handler;
    scoped_refptr<base::SequencedTaskRunner> refused_runner;
  };

  void Send(int from, Message message) {
    base::AutoLock lock(lock_);
    Side& to = sides_[1 - from];
    // Once either end is closed the message is dropped silently; the sender learns of it through
    // its disconnect handler or PeerClosed.
    if (to.closed || sides_[from].closed) {
      return;
    }
    to.queue.push_back(std::move(message));
    // An unbound side has no sequence to post to, so Bind posts for its waiting messages. A paused
    // side still gets a task, which returns without popping; resuming posts again.
    if (to.runner) {
      PostDeliveryLocked(1 - from);
    }
  }

  void Bind(int side,
            MessageReceiver* receiver,
            scoped_refptr<base::SequencedTaskRunner> runner) {
    base::AutoLock lock(lock_);
    Side& s = sides_[side];
    CHECK(!s.runner) << "A pipe end is bound once";
    s.receiver = receiver;
    s.runner = runner ? std::move(runner)
                      : base::SequencedTaskRunner::GetCurrentDefault();
    // DeliverOne takes at most one message, so three waiting messages need three tasks. They are
    // posted before the disconnect below, so on a shared runner they run first.
    for (size_t i = 0; i < s.queue.size(); ++i) {
      PostDeliveryLocked(side);
    }
    if (sides_[1 - side].closed) {
      PostDisconnectLocked(side);
    }
  }

  // The end stays open; what arrives waits for the next Bind.
  void Unbind(int side) {
    // The queue, the pause state and the closed watcher survive. Delivery tasks already posted
    // find no receiver and pop nothing, so the next Bind can post one for each message still
    // queued.
    base::AutoLock lock(lock_);
    Side& s = sides_[side];
    s.receiver = nullptr;
    s.runner = nullptr;
    s.disconnect_handler.Reset();
    s.refused_handler.Reset();
  }

  void SetDisconnectHandler(int side,
                            base::OnceClosure handler,
                            scoped_refptr<base::SequencedTaskRunner> runner) {
    base::AutoLock lock(lock_);
    sides_[side].disconnect_handler = std::move(handler);
    sides_[side].disconnect_runner =
        runner                ? std::move(runner)
        : sides_[side].runner ? sides_[side].runner
                              : base::SequencedTaskRunner::GetCurrentDefault();
    // The close may have come before there was a handler to post, so it is checked again here;
    // otherwise a late handler would never run.
    if (sides_[1 - side].closed) {
      PostDisconnectLocked(side);
    }
  }

  void SetPeerClosedWatcher(int side, base::OnceClosure watcher) {
    base::AutoLock lock(lock_);
    sides_[side].closed_watcher = std::move(watcher);
    sides_[side].closed_watcher_runner =
        base::SequencedTaskRunner::GetCurrentDefault();
    if (sides_[1 - side].closed) {
      PostWatcherLocked(side);
    }
  }

  void SetPeerRefusedHandler(int side, base::OnceClosure handler) {
    base::AutoLock lock(lock_);
    sides_[side].refused_handler = std::move(handler);
    sides_[side].refused_runner = base::SequencedTaskRunner::GetCurrentDefault();
  }

  void Close(int side) {
    base::AutoLock lock(lock_);
    CloseLocked(side);
  }

  void SetPaused(int side, bool paused) {
    base::AutoLock lock(lock_);
    Side& s = sides_[side];
    if (s.paused == paused) {
      return;
    }
    s.paused = paused;
    if (!paused && s.runner) {
      // Tasks that ran during the pause left their messages queued, so each one needs a new task.
      // A surplus task finds the queue empty and returns.
      for (size_t i = 0; i < s.queue.size(); ++i) {
        PostDeliveryLocked(side);
      }
    }
    if (!paused) {
      // With an empty queue no delivery is left to release a deferred disconnect, so resuming must
      // do it. Otherwise the DeliverOne that pops the last message does.
      MaybePostDeferredDisconnectLocked(side);
    }
  }

  bool PeerClosed(int side) {
    base::AutoLock lock(lock_);
    return sides_[1 - side].closed;
  }

 private:
  friend class base::RefCountedThreadSafe<Pipe>;
  ~Pipe() = default;

  void CloseLocked(int side) EXCLUSIVE_LOCKS_REQUIRED(lock_) {
    Side& s = sides_[side];
    // Closing twice is normal: DeliverOne closes a side after a refusal, and its PipeEndpoint
    // closes it again later. The peer must be notified by the first close alone.
    if (s.closed) {
      return;
    }
    s.closed = true;
    s.receiver = nullptr;
    s.queue.clear();
    s.disconnect_handler.Reset();
    s.closed_watcher.Reset();
    s.refused_handler.Reset();
    PostDisconnectLocked(1 - side);
    PostWatcherLocked(1 - side);
  }

  void PostWatcherLocked(int side) EXCLUSIVE_LOCKS_REQUIRED(lock_) {
    Side& s = sides_[side];
    if (s.closed_watcher) {
      // Moving the watcher out makes it run at most once. Unlike the disconnect handler, it does
      // not wait for queued messages.
      s.closed_watcher_runner->PostTask(FROM_HERE,
                                        std::move(s.closed_watcher));
    }
  }

  void PostDeliveryLocked(int side) EXCLUSIVE_LOCKS_REQUIRED(lock_) {
    sides_[side].runner->PostTask(
        FROM_HERE, base::BindOnce(&Pipe::DeliverOne, scoped_refptr<Pipe>(this),
                                  side));
  }

  // Nothing to run while the side has no handler yet; setting one later
  // posts it.
  void PostDisconnectLocked(int side) EXCLUSIVE_LOCKS_REQUIRED(lock_) {
    if (!sides_[side].disconnect_handler) {
      return;
    }
    sides_[side].disconnect_runner->PostTask(
        FROM_HERE, base::BindOnce(&Pipe::RunDisconnectHandler,
                                  scoped_refptr<Pipe>(this), side));
  }

  void MaybePostDeferredDisconnectLocked(int side)
      EXCLUSIVE_LOCKS_REQUIRED(lock_) {
    Side& s = sides_[side];
    if (s.disconnect_deferred && !s.paused && s.queue.empty()) {
      s.disconnect_deferred = false;
      PostDisconnectLocked(side);
    }
  }

  void DeliverOne(int side) {
    Message message;
    MessageReceiver* receiver = nullptr;
    {
      base::AutoLock lock(lock_);
      Side& s = sides_[side];
      // A delivery posted before an unbind finds no receiver, or one bound
      // on another sequence, whose Bind posted its own.
      if (s.closed || s.paused || s.queue.empty() || !s.receiver ||
          !s.runner->RunsTasksInCurrentSequence()) {
        // No message is lost here: the queue stays as it was, and a later resume or Bind posts new
        // deliveries for it.
        return;
      }
      message = std::move(s.queue.front());
      s.queue.pop_front();
      receiver = s.receiver;
      // Checked after the pop, so the last message releases the deferred disconnect. Posted to
      // this same sequence, the handler still runs after the Accept below.
      MaybePostDeferredDisconnectLocked(side);
    }
    // Called without the lock, which is not recursive, so the receiver may send, pause or close on
    // this pipe. The raw pointer stays usable only if the end is unbound or closed on this
    // sequence.
    if (!receiver->Accept(&message)) {
      LOG(ERROR) << "Mojo message " << message.name()
                 << " failed validation; closing its pipe";
      // The receiving end closes; the sending end hears of the refusal,
      // then of the disconnect.
      base::AutoLock lock(lock_);
      Side& sender = sides_[1 - side];
      // Must come before CloseLocked, which posts the sender's disconnect; tasks on one runner run
      // in posting order.
      if (sender.refused_handler) {
        sender.refused_runner->PostTask(FROM_HERE,
                                        std::move(sender.refused_handler));
      }
      CloseLocked(side);
    }
  }

  void RunDisconnectHandler(int side) {
    base::OnceClosure handler;
    {
      base::AutoLock lock(lock_);
      Side& s = sides_[side];
      // A bound end hears of the close after what arrived before it.
      if (s.receiver && !s.closed && (s.paused || !s.queue.empty())) {
        // The flag makes DeliverOne or SetPaused post this task again once the queue is drained
        // and not paused. An unbound side skips the wait, since nothing would drain its queue.
        s.disconnect_deferred = true;
        return;
      }
      // The move leaves the stored handler empty, so if both SetDisconnectHandler and Bind posted
      // this task, the second finds nothing to run.
      handler = std::move(s.disconnect_handler);
    }
    if (handler) {
      std::move(handler).Run();
    }
  }

  base::Lock lock_;
  Side sides_[2] GUARDED_BY(lock_);
};

PipeEndpoint::PipeEndpoint() = default;

PipeEndpoint::PipeEndpoint(scoped_refptr<Pipe> pipe, int side)
    : pipe_(std::move(pipe)), side_(side) {}

// The source is left without a pipe, so its destructor closes nothing; its stale index does not
// matter.
PipeEndpoint::PipeEndpoint(PipeEndpoint&& other)
    : pipe_(std::move(other.pipe_)), side_(other.side_) {}

PipeEndpoint& PipeEndpoint::operator=(PipeEndpoint&& other) {
  if (this != &other) {
    // The end held until now is closed first, so its peer hears a disconnect as if this endpoint
    // had been destroyed.
    Close();
    pipe_ = std::move(other.pipe_);
    side_ = other.side_;
  }
  return *this;
}

PipeEndpoint::~PipeEndpoint() {
  Close();
}

// static
std::pair<PipeEndpoint, PipeEndpoint> PipeEndpoint::CreatePair() {
  auto pipe = base::MakeRefCounted<Pipe>();
  // The indices must be 0 and 1, because Pipe finds the opposite side as 1 - side.
  return {PipeEndpoint(pipe, 0), PipeEndpoint(pipe, 1)};
}

bool PipeEndpoint::PeerClosed() const {
  return !pipe_ || pipe_->PeerClosed(side_);
}

void PipeEndpoint::Send(Message message) {
  CHECK(pipe_);
  pipe_->Send(side_, std::move(message));
}

void PipeEndpoint::Bind(MessageReceiver* receiver,
                        scoped_refptr<base::SequencedTaskRunner> runner) {
  CHECK(pipe_);
  pipe_->Bind(side_, receiver, std::move(runner));
}

void PipeEndpoint::Unbind() {
  CHECK(pipe_);
  pipe_->Unbind(side_);
}

void PipeEndpoint::SetDisconnectHandler(
    base::OnceClosure handler,
    scoped_refptr<base::SequencedTaskRunner> runner) {
  CHECK(pipe_);
  pipe_->SetDisconnectHandler(side_, std::move(handler), std::move(runner));
}

void PipeEndpoint::SetPeerClosedWatcher(base::OnceClosure watcher) {
  CHECK(pipe_);
  pipe_->SetPeerClosedWatcher(side_, std::move(watcher));
}

void PipeEndpoint::SetPeerRefusedHandler(base::OnceClosure handler) {
  CHECK(pipe_);
  pipe_->SetPeerRefusedHandler(side_, std::move(handler));
}

void PipeEndpoint::SetPaused(bool paused) {
  CHECK(pipe_);
  pipe_->SetPaused(side_, paused);
}

void PipeEndpoint::Close() {
  if (pipe_) {
    pipe_->Close(side_);
    // Dropping the reference makes a second Close, or the destructor, do nothing.
    pipe_ = nullptr;
  }
}

}  // namespace mojo::internal
