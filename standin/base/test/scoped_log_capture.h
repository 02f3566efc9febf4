// Collects log messages for a test instead of printing them.
//
//   base::test::ScopedLogCapture log;
//   DoSomethingThatWarns();
//   EXPECT_TRUE(log.Contains("Failed to parse"));
//
// While alive it is the process's log message handler; captures do not nest
// (checked). FATAL messages still end the process.
// Threading: messages from any thread are collected under a lock.

#ifndef BASE_TEST_SCOPED_LOG_CAPTURE_H_
#define BASE_TEST_SCOPED_LOG_CAPTURE_H_

#include <string>
#include <string_view>
#include <vector>

#include "base/logging.h"
#include "base/synchronization/lock.h"

namespace base::test {

class ScopedLogCapture {
 public:
  struct Entry {
    logging::LogSeverity severity;
    std::string file;
    int line;
    std::string message;  // Without the prefix and the trailing newline.
  };

  // With `also_print`, captured messages are still written to stderr.
  explicit ScopedLogCapture(bool also_print = false);
  ScopedLogCapture(const ScopedLogCapture&) = delete;
  ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;
  ~ScopedLogCapture();

  std::vector<Entry> entries() const;
  // Whether any message contains `text`, at `min_severity` or above.
  bool Contains(std::string_view text,
                logging::LogSeverity min_severity = logging::LOGGING_VERBOSE -
                                                    100) const;
  size_t size() const;
  void Clear();

 private:
  static bool Handler(int severity,
                      const char* file,
                      int line,
                      size_t message_start,
                      const std::string& str);

  const bool also_print_;
  logging::LogMessageHandlerFunction previous_;
  mutable Lock lock_;
  std::vector<Entry> entries_ GUARDED_BY(lock_);
};

}  // namespace base::test

#endif  // BASE_TEST_SCOPED_LOG_CAPTURE_H_
