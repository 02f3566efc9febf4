// Watches one end of a data pipe and runs a callback on the watcher's
// sequence when the end becomes ready (OK) or never can (FAILED_PRECONDITION:
// the other end is gone and, for reading, nothing is left).
//
//   watcher_.Watch(consumer_.get(), MOJO_HANDLE_SIGNAL_READABLE,
//                  base::BindRepeating(&Reader::OnReadable, this));
//   watcher_.ArmOrNotify();
//
// MANUAL: one callback per ArmOrNotify(). AUTOMATIC: armed again after each
// callback. Destroying the watcher (or Cancel) drops what is pending.
//
// Threading: one sequence.

#ifndef STANDIN_MOJO_PUBLIC_CPP_SYSTEM_SIMPLE_WATCHER_H_
#define STANDIN_MOJO_PUBLIC_CPP_SYSTEM_SIMPLE_WATCHER_H_

#include <stdint.h>

#include "base/functional/callback.h"
#include "base/location.h"
#include "base/memory/scoped_refptr.h"
#include "base/memory/weak_ptr.h"
#include "base/task/sequenced_task_runner.h"
#include "mojo/public/cpp/system/data_pipe.h"

using MojoHandleSignals = uint32_t;
inline constexpr MojoHandleSignals MOJO_HANDLE_SIGNAL_READABLE = 1 << 0;
inline constexpr MojoHandleSignals MOJO_HANDLE_SIGNAL_WRITABLE = 1 << 1;
inline constexpr MojoHandleSignals MOJO_HANDLE_SIGNAL_PEER_CLOSED = 1 << 2;

namespace mojo {

class SimpleWatcher {
 public:
  enum class ArmingPolicy { AUTOMATIC, MANUAL };
  using ReadyCallback = base::RepeatingCallback<void(MojoResult result)>;

  SimpleWatcher(const base::Location& from_here, ArmingPolicy arming_policy);
  SimpleWatcher(const SimpleWatcher&) = delete;
  SimpleWatcher& operator=(const SimpleWatcher&) = delete;
  ~SimpleWatcher();

  // AUTOMATIC arms now. The watch keeps the pipe, not the end: an end
  // closed meanwhile just never becomes ready.
  MojoResult Watch(DataPipeEndBase* end,
                   MojoHandleSignals signals,
                   ReadyCallback callback);
  void Cancel();
  bool IsWatching() const { return state_ != nullptr; }
  // Runs the callback (on a later task) once the end is ready; at once if
  // it already is.
  void ArmOrNotify();

 private:
  friend class internal::DataPipeState;
  void OnReady(uint64_t watch_id, MojoResult result);

  const ArmingPolicy arming_policy_;
  scoped_refptr<internal::DataPipeState> state_;
  int side_ = 0;
  MojoHandleSignals signals_ = 0;
  ReadyCallback callback_;
  // Tells a notification of an old watch from one of the current watch.
  uint64_t watch_id_ = 0;
  base::WeakPtrFactory<SimpleWatcher> weak_factory_{this};
};

}  // namespace mojo

#endif  // STANDIN_MOJO_PUBLIC_CPP_SYSTEM_SIMPLE_WATCHER_H_
