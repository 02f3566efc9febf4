/*
 * Routes the process's log messages into a vector that a test can query. The log handler is a
 * plain function with no context argument, so the static Handler() finds the live object through
 * g_capture. The constructor therefore publishes the object before installing the handler, and the
 * destructor puts the previous handler back before clearing the pointer.
 */
#include "base/test/scoped_log_capture.h"

#include <atomic>

#include "base/check.h"

namespace base::test {

namespace {
std::atomic<ScopedLogCapture*> g_capture{nullptr};
}  // namespace

ScopedLogCapture::ScopedLogCapture(bool also_print)
    : also_print_(also_print), previous_(logging::GetLogMessageHandler()) {
  ScopedLogCapture* expected = nullptr;
  CHECK(g_capture.compare_exchange_strong(expected, this))
      << "ScopedLogCapture does not nest";
  logging::SetLogMessageHandler(&ScopedLogCapture::Handler);
}

ScopedLogCapture::~ScopedLogCapture() {
  logging::SetLogMessageHandler(previous_);
  g_capture.store(nullptr);
}

// static
bool ScopedLogCapture::Handler(int severity, const char* file, int line,
                               size_t message_start, const std::string& str) {
  ScopedLogCapture* self = g_capture.load();
  if (!self) {
    return false;
  }
  // Text before message_start is the log prefix, which is dropped so that Contains() matches only
  // the message itself.
  std::string message = str.substr(message_start);
  if (!message.empty() && message.back() == '\n') {
    message.pop_back();
  }
  {
    AutoLock guard(self->lock_);
    self->entries_.push_back({severity, file ? file : "", line, message});
  }
  // True marks the message as handled, which keeps it from being printed.
  return !self->also_print_;
}

std::vector<ScopedLogCapture::Entry> ScopedLogCapture::entries() const {
  // Returns a copy, so the caller can walk it while other threads go on logging.
  AutoLock guard(lock_);
  return entries_;
}

bool ScopedLogCapture::Contains(std::string_view text,
                                logging::LogSeverity min_severity) const {
  AutoLock guard(lock_);
  for (const Entry& e : entries_) {
    if (e.severity >= min_severity &&
        e.message.find(text) != std::string::npos) {
      return true;
    }
  }
  return false;
}

size_t ScopedLogCapture::size() const {
  AutoLock guard(lock_);
  return entries_.size();
}

void ScopedLogCapture::Clear() {
  AutoLock guard(lock_);
  entries_.clear();
}

}  // namespace base::test
