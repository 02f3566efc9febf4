/*
 * Builds log lines in memory and sends each one to an optional handler or to stderr, aborting
 * after fatal ones. A LogMessage writes its prefix on construction, collects streamed text, and
 * emits the line through Flush when it is destroyed; the derived classes call Flush from their own
 * destructors to add error text or to guarantee an abort. Severity, verbosity and handler are
 * process-wide atomics, while the per-file verbosity patterns sit behind a mutex with an atomic
 * flag in front.
 */
#include "base/logging.h"

#include <errno.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <system_error>
#include <vector>

#include "base/base_switches.h"
#include "base/command_line.h"
#include "base/strings/pattern.h"
#include "base/strings/string_number_conversions.h"
#include "base/strings/string_split.h"

namespace logging {

namespace {

std::atomic<LogSeverity> g_min_log_level{LOGGING_INFO};
std::atomic<int> g_vlog_level{0};
std::atomic<LogMessageHandlerFunction> g_handler{nullptr};

struct VModulePattern {
  std::string pattern;
  bool match_full_path;
  int level;
};

// Set rarely (start-up, tests), read on every VLOG while any is set.
std::atomic<bool> g_has_vmodule{false};
// Guards the list returned by VModulePatterns().
std::mutex& VModuleLock() {
  static std::mutex lock;
  return lock;
}
std::vector<VModulePattern>& VModulePatterns() {
  // Allocated once and never deleted, so the list stays valid for messages logged while static
  // objects are being destroyed.
  static std::vector<VModulePattern>* patterns =
      new std::vector<VModulePattern>();
  return *patterns;
}

std::string_view BaseName(std::string_view file) {
  // Accepts both separators, so Windows-style paths work too.
  size_t slash = file.find_last_of("/\\");
  return slash == std::string_view::npos ? file : file.substr(slash + 1);
}

// Cuts at the first dot, then drops an "-inl" suffix: "base/foo-inl.h" gives "foo", and "a.b.cc"
// gives "a".
std::string_view ModuleName(std::string_view file) {
  std::string_view base = BaseName(file);
  size_t dot = base.find('.');
  if (dot != std::string_view::npos) {
    base = base.substr(0, dot);
  }
  constexpr std::string_view kInlSuffix = "-inl";
  // The strict comparison keeps the subtraction from wrapping on short names and leaves a file
  // called just "-inl" with a non-empty name.
  if (base.size() > kInlSuffix.size() &&
      base.substr(base.size() - kInlSuffix.size()) == kInlSuffix) {
    base.remove_suffix(kInlSuffix.size());
  }
  return base;
}

// write() may take only part of the data, so the loop continues from where it stopped. A signal
// causes a retry; after other errors the rest is dropped, as there is nowhere left to report them.
void WriteToStderr(const std::string& str) {
  const char* data = str.data();
  size_t left = str.size();
  while (left > 0) {
    ssize_t n = write(STDERR_FILENO, data, left);
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n <= 0) {
      return;
    }
    data += n;
    left -= static_cast<size_t>(n);
  }
}

}  // namespace

void SetMinLogLevel(LogSeverity level) {
  // Capped at FATAL, so a higher value cannot filter out fatal messages.
  g_min_log_level.store(level < LOGGING_FATAL ? level : LOGGING_FATAL);
}

LogSeverity GetMinLogLevel() {
  return g_min_log_level.load(std::memory_order_relaxed);
}

void SetVlogLevel(int level) {
  g_vlog_level.store(level);
}

// Replaces the whole pattern list; an input with no valid entry clears it. Parsing happens before
// the lock is taken, so readers wait only for the swap.
void SetVModule(std::string_view vmodule) {
  std::vector<VModulePattern> parsed;
  for (std::string_view entry : base::SplitStringPiece(
           vmodule, ",", base::TRIM_WHITESPACE, base::SPLIT_WANT_NONEMPTY)) {
    // Splits at the last '=', so "a=b=2" is pattern "a=b" with level 2. Entries with no '=', an
    // empty pattern or an unreadable level are skipped without affecting the others.
    size_t eq = entry.rfind('=');
    if (eq == std::string_view::npos || eq == 0) {
      continue;
    }
    int level = 0;
    if (!base::StringToInt(entry.substr(eq + 1), &level)) {
      continue;
    }
    std::string pattern(entry.substr(0, eq));
    bool full = pattern.find_first_of("/\\") != std::string::npos;
    parsed.push_back({std::move(pattern), full, level});
  }
  std::lock_guard<std::mutex> guard(VModuleLock());
  VModulePatterns() = std::move(parsed);
  // Updated under the lock so that the flag and the list change together for other writers.
  g_has_vmodule.store(!VModulePatterns().empty());
}

int GetVlogLevel(std::string_view file) {
  // Lets the usual case, with no patterns set, avoid the mutex. Relaxed order is enough because
  // the list itself is read under the lock.
  if (g_has_vmodule.load(std::memory_order_relaxed)) {
    std::lock_guard<std::mutex> guard(VModuleLock());
    std::string_view module = ModuleName(file);
    // The first match wins, so list order matters. Its level replaces the global one even when
    // lower: "foo=0" quiets foo under --v=2.
    for (const VModulePattern& p : VModulePatterns()) {
      if (base::MatchPattern(p.match_full_path ? file : module, p.pattern)) {
        return p.level;
      }
    }
  }
  return g_vlog_level.load(std::memory_order_relaxed);
}

bool InitLogging(const LoggingSettings& settings) {
  // Without an initialised command line the current levels stay as they are.
  if (settings.read_command_line &&
      base::CommandLine::InitializedForCurrentProcess()) {
    const base::CommandLine& cl = *base::CommandLine::ForCurrentProcess();
    int level = 0;
    // A value that is not a number leaves the verbosity unchanged.
    if (cl.HasSwitch(switches::kV) &&
        base::StringToInt(cl.GetSwitchValueASCII(switches::kV), &level)) {
      SetVlogLevel(level);
    }
    if (cl.HasSwitch(switches::kVModule)) {
      SetVModule(cl.GetSwitchValueASCII(switches::kVModule));
    }
  }
  return true;
}

void SetLogMessageHandler(LogMessageHandlerFunction handler) {
  g_handler.store(handler);
}

LogMessageHandlerFunction GetLogMessageHandler() {
  return g_handler.load();
}

const char* LogSeverityName(LogSeverity severity) {
  switch (severity) {
    case LOGGING_INFO:
      return "INFO";
    case LOGGING_WARNING:
      return "WARNING";
    case LOGGING_ERROR:
      return "ERROR";
    case LOGGING_FATAL:
      return "FATAL";
    default:
      // VLOG(n) uses severity -n, so VLOG(2) arrives here as -2 and is named "VERBOSE".
      return severity < 0 ? "VERBOSE" : "UNKNOWN";
  }
}

// The PLOG macros pass this as a constructor argument, which saves errno before any streaming can
// change it.
int GetLastErrno() {
  return errno;
}

LogMessage::LogMessage(const char* file, int line, LogSeverity severity)
    : severity_(severity), file_(file), line_(line) {
  Init(file, line);
}

// FATAL severity is what makes Flush abort after printing. The condition text goes after the
// prefix, so it counts as part of the message.
LogMessage::LogMessage(const char* file, int line, const char* failed_condition)
    : severity_(LOGGING_FATAL), file_(file), line_(line) {
  Init(file, line);
  stream_ << "Check failed: " << failed_condition << ". ";
}

void LogMessage::Init(const char* file, int line) {
  stream_ << '[' << BaseName(file) << '(' << line << ")] ";
  // Records the prefix length for the handler: "[a.cc(7)] " gives 10.
  message_start_ = static_cast<size_t>(stream_.tellp());
}

LogMessage::~LogMessage() {
  Flush();
}

// Can run twice for one message, first from a derived destructor and then from ~LogMessage;
// flushed_ makes the second call do nothing.
void LogMessage::Flush() {
  if (flushed_) {
    return;
  }
  flushed_ = true;
  stream_ << '\n';
  std::string str = stream_.str();
  LogMessageHandlerFunction handler = g_handler.load();
  bool handled = handler && handler(severity_, file_, line_, message_start_, str);
  if (!handled) {
    WriteToStderr(str);
  }
  // Comes after the output so that the reason for the abort is not lost.
  if (severity_ >= LOGGING_FATAL) {
    std::abort();
  }
}

LogMessageFatal::~LogMessageFatal() {
  Flush();
  std::abort();  // Flush() aborts already; this tells the compiler.
}

ErrnoLogMessage::ErrnoLogMessage(const char* file, int line,
                                 LogSeverity severity, int err)
    : LogMessage(file, line, severity), err_(err) {}

// Runs once all user text has been streamed, so the error description ends the line. It must flush
// here, before the base destructor emits the message without it.
ErrnoLogMessage::~ErrnoLogMessage() {
  stream() << ": " << std::generic_category().message(err_) << " (" << err_
           << ")";
  Flush();
}

ErrnoLogMessageFatal::~ErrnoLogMessageFatal() {
  stream() << ": " << std::generic_category().message(err_) << " (" << err_
           << ")";
  Flush();
  // Ending here also keeps ~ErrnoLogMessage from running and appending the error text again.
  std::abort();
}

namespace internal {

// Builds the text for a failed comparison: CHECK_EQ(a, b) with 1 and 2 gives "Check failed: a == b
// (1 vs. 2)".
std::string MakeCheckOpString(const char* expr,
                              const std::string& a,
                              const std::string& b) {
  std::string s = "Check failed: ";
  s += expr;
  s += " (";
  s += a;
  s += " vs. ";
  s += b;
  s += ")";
  return s;
}

}  // namespace internal
}  // namespace logging
