/*
 * Keeps one process-wide handler behind a mutex; a report goes to that handler, or to the error
 * log when none is set.
 */
#include "mojo/public/cpp/system/functions.h"

#include <mutex>

#include "base/logging.h"
#include "base/no_destructor.h"
#include "mojo/public/cpp/bindings/message.h"

namespace mojo {
namespace {

struct Handler {
  std::mutex lock;
  base::RepeatingCallback<void(const std::string&)> callback;
};

Handler& GetHandler() {
  static base::NoDestructor<Handler> handler;
  return *handler;
}

}  // namespace

void SetDefaultProcessErrorHandler(
    base::RepeatingCallback<void(const std::string&)> handler) {
  Handler& h = GetHandler();
  std::lock_guard guard(h.lock);
  h.callback = std::move(handler);
}

void ReportBadMessage(std::string_view error) {
  // Copied under the lock but run outside it, so a handler may itself call
  // SetDefaultProcessErrorHandler without deadlocking on the non-recursive mutex.
  base::RepeatingCallback<void(const std::string&)> callback;
  {
    Handler& h = GetHandler();
    std::lock_guard guard(h.lock);
    callback = h.callback;
  }
  if (callback) {
    callback.Run(std::string(error));
    return;
  }
  LOG(ERROR) << "Bad message: " << error;
}

}  // namespace mojo
