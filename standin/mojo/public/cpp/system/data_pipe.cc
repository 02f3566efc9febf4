/*
 * Moves bytes from a producer end to a consumer end through one fixed-size buffer in memory. Both
 * ends forward their calls to a shared, reference-counted state, whose single lock guards the
 * buffer and each side's flags and armed watch. Bytes are either copied, or handled in place
 * through a span that a begin call hands out and the matching end call commits. A watcher arms one
 * side for one notification, which is posted to the sequence that armed it; under the automatic
 * policy it arms again after each successful callback.
 */
#include "mojo/public/cpp/system/data_pipe.h"

#include <string.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "base/check.h"
#include "base/functional/bind.h"
#include "base/memory/ref_counted.h"
#include "base/synchronization/lock.h"
#include "base/task/sequenced_task_runner.h"
#include "base/thread_annotations.h"
#include "mojo/public/cpp/system/simple_watcher.h"

namespace mojo {

namespace {
// These index sides_, and 1 - side gives the peer, so they must stay 0 and 1.
constexpr int kProducer = 0;
constexpr int kConsumer = 1;
constexpr size_t kDefaultCapacity = 64 * 1024;
constexpr size_t kMaxCapacity = 256 * 1024 * 1024;
}  // namespace

namespace internal {

// The bytes in flight live in `buffer_[begin_, end_)`; free space is made
// contiguous at the back before a write.
class DataPipeState : public base::RefCountedThreadSafe<DataPipeState> {
 public:
  explicit DataPipeState(size_t capacity) : buffer_(capacity) {}

  // Stores as much as fits and still returns OK on a partial write, so callers must check
  // `written`. With capacity 8, begin_ 3 and end_ 8, compaction leaves 5 bytes at the front and a
  // 4-byte write stores 3.
  MojoResult Write(base::span<const uint8_t> data, size_t& written) {
    base::AutoLock lock(lock_);
    written = 0;
    if (sides_[kConsumer].closed) {
      return MOJO_RESULT_FAILED_PRECONDITION;
    }
    // The open span starts at end_, exactly where this copy would land.
    if (sides_[kProducer].in_two_phase) {
      return MOJO_RESULT_BUSY;
    }
    CompactLocked();
    const size_t room = buffer_.size() - end_;
    if (room == 0) {
      return MOJO_RESULT_SHOULD_WAIT;
    }
    written = std::min(room, data.size());
    if (written > 0) {
      memcpy(buffer_.data() + end_, data.data(), written);
      end_ += written;
      NotifyLocked(kConsumer);
    }
    return MOJO_RESULT_OK;
  }

  // Hands out the free tail without moving end_, so the consumer sees none of it until EndWrite.
  MojoResult BeginWrite(base::span<uint8_t>& out) {
    base::AutoLock lock(lock_);
    if (sides_[kConsumer].closed) {
      return MOJO_RESULT_FAILED_PRECONDITION;
    }
    if (sides_[kProducer].in_two_phase) {
      return MOJO_RESULT_BUSY;
    }
    CompactLocked();
    if (end_ == buffer_.size()) {
      return MOJO_RESULT_SHOULD_WAIT;
    }
    sides_[kProducer].in_two_phase = true;
    out = base::span<uint8_t>(buffer_.data() + end_, buffer_.size() - end_);
    return MOJO_RESULT_OK;
  }

  // No compaction can run while the span is out, so the bound equals the span's size. A count that
  // is too large leaves the write open, and EndWrite can be called again with a valid one.
  MojoResult EndWrite(size_t written) {
    base::AutoLock lock(lock_);
    if (!sides_[kProducer].in_two_phase || written > buffer_.size() - end_) {
      return MOJO_RESULT_FAILED_PRECONDITION;
    }
    sides_[kProducer].in_two_phase = false;
    end_ += written;
    if (written > 0) {
      NotifyLocked(kConsumer);
    }
    return MOJO_RESULT_OK;
  }

  MojoResult Read(base::span<uint8_t> out, size_t& read) {
    base::AutoLock lock(lock_);
    read = 0;
    if (sides_[kConsumer].in_two_phase) {
      return MOJO_RESULT_BUSY;
    }
    // Bytes left behind by a closed producer are still delivered; its closing shows only once the
    // buffer is empty.
    if (begin_ == end_) {
      return EmptyResultLocked();
    }
    read = std::min(out.size(), end_ - begin_);
    memcpy(out.data(), buffer_.data() + begin_, read);
    begin_ += read;
    NotifyLocked(kProducer);
    return MOJO_RESULT_OK;
  }

  // The span covers the bytes present now. Writes may append behind it meanwhile, but nothing
  // moves or overwrites it until EndRead.
  MojoResult BeginRead(base::span<const uint8_t>& out) {
    base::AutoLock lock(lock_);
    if (sides_[kConsumer].in_two_phase) {
      return MOJO_RESULT_BUSY;
    }
    if (begin_ == end_) {
      return EmptyResultLocked();
    }
    sides_[kConsumer].in_two_phase = true;
    out = base::span<const uint8_t>(buffer_.data() + begin_, end_ - begin_);
    return MOJO_RESULT_OK;
  }

  // `read` may be less than the span, even 0; the remainder is offered again by the next read.
  MojoResult EndRead(size_t read) {
    base::AutoLock lock(lock_);
    if (!sides_[kConsumer].in_two_phase || read > end_ - begin_) {
      return MOJO_RESULT_FAILED_PRECONDITION;
    }
    sides_[kConsumer].in_two_phase = false;
    begin_ += read;
    if (read > 0) {
      NotifyLocked(kProducer);
    }
    return MOJO_RESULT_OK;
  }

  // Drops an unfinished two-phase operation without committing it, then wakes the peer, whose
  // watch may be due because of the closing.
  void Close(int side) {
    base::AutoLock lock(lock_);
    sides_[side].closed = true;
    sides_[side].in_two_phase = false;
    sides_[side].watcher.reset();
    NotifyLocked(1 - side);
  }

  // Arms `side`'s watch, or posts its notification when it is due already.
  void Arm(int side,
           MojoHandleSignals signals,
           base::WeakPtr<SimpleWatcher> watcher,
           uint64_t watch_id) {
    base::AutoLock lock(lock_);
    Side& s = sides_[side];
    s.watcher = std::move(watcher);
    s.signals = signals;
    s.watch_id = watch_id;
    // Taken at each arming, so the notification returns to the sequence that called ArmOrNotify.
    s.runner = base::SequencedTaskRunner::GetCurrentDefault();
    NotifyLocked(side);
  }

  void Disarm(int side) {
    base::AutoLock lock(lock_);
    sides_[side].watcher.reset();
  }

 private:
  friend class base::RefCountedThreadSafe<DataPipeState>;
  ~DataPipeState() = default;

  // `signals`, `watch_id` and `runner` keep the values of the last arming and count only while
  // `watcher` is set.
  struct Side {
    bool closed = false;
    bool in_two_phase = false;
    // The armed watch, if any: a weak pointer only ever dereferenced on
    // `runner`.
    base::WeakPtr<SimpleWatcher> watcher;
    MojoHandleSignals signals = 0;
    uint64_t watch_id = 0;
    scoped_refptr<base::SequencedTaskRunner> runner;
  };

  // Call only with an empty buffer: waiting helps while the producer is open, but once it has
  // closed no byte can follow.
  MojoResult EmptyResultLocked() EXCLUSIVE_LOCKS_REQUIRED(lock_) {
    return sides_[kProducer].closed ? MOJO_RESULT_FAILED_PRECONDITION
                                    : MOJO_RESULT_SHOULD_WAIT;
  }

  // Shifts the unread bytes to the front, except while the consumer holds a span, since that would
  // change the bytes under its reader.
  void CompactLocked() EXCLUSIVE_LOCKS_REQUIRED(lock_) {
    if (begin_ == 0 || sides_[kConsumer].in_two_phase) {
      return;
    }
    memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
    end_ -= begin_;
    begin_ = 0;
  }

  // The answer `side`'s watch is due now, or nullopt while it must wait.
  std::optional<MojoResult> DueLocked(int side) EXCLUSIVE_LOCKS_REQUIRED(lock_) {
    const Side& s = sides_[side];
    const bool peer_closed = sides_[1 - side].closed;
    if ((s.signals & MOJO_HANDLE_SIGNAL_PEER_CLOSED) && peer_closed) {
      return MOJO_RESULT_OK;
    }
    if (side == kConsumer && (s.signals & MOJO_HANDLE_SIGNAL_READABLE)) {
      // Tested before the peer's closing, so a consumer drains the remaining bytes before it hears
      // of the failure.
      if (begin_ != end_) {
        return MOJO_RESULT_OK;
      }
      if (peer_closed) {
        return MOJO_RESULT_FAILED_PRECONDITION;
      }
    }
    if (side == kProducer && (s.signals & MOJO_HANDLE_SIGNAL_WRITABLE)) {
      if (peer_closed) {
        return MOJO_RESULT_FAILED_PRECONDITION;
      }
      if (end_ - begin_ < buffer_.size()) {
        return MOJO_RESULT_OK;
      }
    }
    return std::nullopt;
  }

  // Called after every change that could make a watch due; does nothing if the side is unarmed or
  // its signals are not met.
  void NotifyLocked(int side) EXCLUSIVE_LOCKS_REQUIRED(lock_) {
    Side& s = sides_[side];
    if (!s.runner || s.closed) {
      return;
    }
    // A weak pointer that was never set (or was reset) is disarmed; whether
    // it is still valid is only known on its sequence.
    if (!s.watcher.MaybeValid()) {
      return;
    }
    const std::optional<MojoResult> due = DueLocked(side);
    if (!due) {
      return;
    }
    // Posted rather than run here, because the callback may call back into the pipe and lock_ is
    // held. Arming is spent by this, so further writes post nothing until the next Arm.
    s.runner->PostTask(FROM_HERE,
                       base::BindOnce(&SimpleWatcher::OnReady,
                                      std::move(s.watcher), s.watch_id, *due));
    s.watcher.reset();
  }

  base::Lock lock_;
  std::vector<uint8_t> buffer_ GUARDED_BY(lock_);
  // begin_ <= end_ <= buffer_.size() holds throughout, and buffer_ is never resized, as open spans
  // point into it.
  size_t begin_ GUARDED_BY(lock_) = 0;
  size_t end_ GUARDED_BY(lock_) = 0;
  Side sides_[2] GUARDED_BY(lock_);
};

}  // namespace internal

DataPipeEndBase::DataPipeEndBase(scoped_refptr<internal::DataPipeState> state,
                                 int side)
    : state_(std::move(state)), side_(side) {}

// The state outlives this end while the other one holds a reference, so unread bytes survive the
// producer.
DataPipeEndBase::~DataPipeEndBase() {
  state_->Close(side_);
}

DataPipeProducer_::DataPipeProducer_(
    scoped_refptr<internal::DataPipeState> state)
    : DataPipeEndBase(std::move(state), kProducer) {}

MojoResult DataPipeProducer_::WriteData(base::span<const uint8_t> data,
                                        size_t& bytes_written) {
  return state_->Write(data, bytes_written);
}

MojoResult DataPipeProducer_::BeginWriteData(base::span<uint8_t>& buffer) {
  return state_->BeginWrite(buffer);
}

MojoResult DataPipeProducer_::EndWriteData(size_t bytes_written) {
  return state_->EndWrite(bytes_written);
}

DataPipeConsumer_::DataPipeConsumer_(
    scoped_refptr<internal::DataPipeState> state)
    : DataPipeEndBase(std::move(state), kConsumer) {}

MojoResult DataPipeConsumer_::ReadData(base::span<uint8_t> buffer,
                                       size_t& bytes_read) {
  return state_->Read(buffer, bytes_read);
}

MojoResult DataPipeConsumer_::BeginReadData(base::span<const uint8_t>& buffer) {
  return state_->BeginRead(buffer);
}

MojoResult DataPipeConsumer_::EndReadData(size_t bytes_read) {
  return state_->EndRead(bytes_read);
}

// A capacity of 0 selects 64 KiB; exactly 256 MiB is accepted, and anything above is refused with
// both handles untouched.
MojoResult CreateDataPipe(size_t capacity_num_bytes,
                          ScopedDataPipeProducerHandle& producer,
                          ScopedDataPipeConsumerHandle& consumer) {
  if (capacity_num_bytes > kMaxCapacity) {
    return MOJO_RESULT_INVALID_ARGUMENT;
  }
  auto state = base::MakeRefCounted<internal::DataPipeState>(
      capacity_num_bytes ? capacity_num_bytes : kDefaultCapacity);
  producer = ScopedDataPipeProducerHandle(
      std::make_unique<DataPipeProducer_>(state));
  consumer = ScopedDataPipeConsumerHandle(
      std::make_unique<DataPipeConsumer_>(std::move(state)));
  return MOJO_RESULT_OK;
}

SimpleWatcher::SimpleWatcher(const base::Location&, ArmingPolicy arming_policy)
    : arming_policy_(arming_policy) {}

SimpleWatcher::~SimpleWatcher() {
  Cancel();
}

MojoResult SimpleWatcher::Watch(DataPipeEndBase* end,
                                MojoHandleSignals signals,
                                ReadyCallback callback) {
  CHECK(end);
  CHECK(!IsWatching());
  state_ = end->state_;
  side_ = end->side_;
  signals_ = signals;
  callback_ = std::move(callback);
  // A new id for each watch makes notifications still queued from an earlier one recognisable as
  // stale.
  ++watch_id_;
  if (arming_policy_ == ArmingPolicy::AUTOMATIC) {
    ArmOrNotify();
  }
  return MOJO_RESULT_OK;
}

// May be called repeatedly. Disarming stops future posts, while the new id and the invalidated
// weak pointers drop a notification already queued.
void SimpleWatcher::Cancel() {
  if (!state_) {
    return;
  }
  state_->Disarm(side_);
  state_ = nullptr;
  callback_.Reset();
  ++watch_id_;
  weak_factory_.InvalidateWeakPtrs();
}

void SimpleWatcher::ArmOrNotify() {
  CHECK(IsWatching());
  state_->Arm(side_, signals_, weak_factory_.GetWeakPtr(),
                    watch_id_);
}

// `result` was settled when the task was posted, so the bytes it announced may have been read
// since.
void SimpleWatcher::OnReady(uint64_t watch_id, MojoResult result) {
  if (watch_id != watch_id_ || !state_) {
    return;
  }
  // The callback may cancel or destroy the watcher.
  base::WeakPtr<SimpleWatcher> self = weak_factory_.GetWeakPtr();
  // Run from a copy, since Cancel() inside the callback resets callback_.
  ReadyCallback callback = callback_;
  callback.Run(result);
  // Cancel() also clears `self`, so a callback that cancels and watches anew is not armed twice.
  // FAILED_PRECONDITION does not re-arm: it stays due for good and would be posted again
  // endlessly.
  if (self && IsWatching() && watch_id == watch_id_ &&
      arming_policy_ == ArmingPolicy::AUTOMATIC &&
      result == MOJO_RESULT_OK) {
    ArmOrNotify();
  }
}

}  // namespace mojo
