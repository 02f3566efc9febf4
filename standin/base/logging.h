// Logging and assertions.
//
//   LOG(ERROR) << "Failed to read " << path;
//   VLOG(1) << "cache miss";
//   CHECK(ptr) << "needs a profile";
//   CHECK_EQ(a, b);
//
// Messages go to stderr as "[file(line)] message". LOG(FATAL), failed CHECKs
// and NOTREACHED() print and abort. DCHECK is the same as CHECK here: every
// build keeps assertions on. VLOG(n) prints when n is at most the verbosity
// of the calling file, set by --v=N and --vmodule=pattern=N (see InitLogging)
// or by SetVlogLevel(); the default is 0, so VLOG(1) and above are off.
//
// Tests can take messages with SetLogMessageHandler or, simpler,
// base::test::ScopedLogCapture (base/test/scoped_log_capture.h).
//
// Threading: every macro may be used on any thread; a message is written in
// one piece. The handler and levels are meant to be set during start-up or in
// a test's set-up.

#ifndef BASE_LOGGING_H_
#define BASE_LOGGING_H_

#include <stddef.h>

#include <concepts>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#define DCHECK_IS_ON() 1

namespace logging {

using LogSeverity = int;
inline constexpr LogSeverity LOGGING_VERBOSE = -1;
inline constexpr LogSeverity LOGGING_INFO = 0;
inline constexpr LogSeverity LOGGING_WARNING = 1;
inline constexpr LogSeverity LOGGING_ERROR = 2;
inline constexpr LogSeverity LOGGING_FATAL = 3;
inline constexpr LogSeverity LOGGING_NUM_SEVERITIES = 4;
// Fatal in every build, since assertions are always on.
inline constexpr LogSeverity LOGGING_DFATAL = LOGGING_FATAL;

// Messages below this severity are dropped (FATAL always goes out).
void SetMinLogLevel(LogSeverity level);
LogSeverity GetMinLogLevel();

// Global VLOG verbosity and per-file patterns ("foo=2,bar/*=1"; a pattern
// without '/' matches the file's base name without extension, '*' and '?'
// are wildcards).
void SetVlogLevel(int level);
void SetVModule(std::string_view vmodule);
// The verbosity that applies to `file` (a __FILE__ value).
int GetVlogLevel(std::string_view file);

struct LoggingSettings {
  // When true, --v and --vmodule are read from the current process's
  // command line (base::CommandLine::ForCurrentProcess()).
  bool read_command_line = true;
};
// Applies `settings`; returns true. Safe to call more than once.
bool InitLogging(const LoggingSettings& settings = LoggingSettings());

// Sees every message before it is written. `str` is the whole line, prefix
// and trailing newline included; the text proper begins at `message_start`.
// Returning true swallows the message (a FATAL one still aborts).
using LogMessageHandlerFunction = bool (*)(int severity,
                                           const char* file,
                                           int line,
                                           size_t message_start,
                                           const std::string& str);
void SetLogMessageHandler(LogMessageHandlerFunction handler);
LogMessageHandlerFunction GetLogMessageHandler();

const char* LogSeverityName(LogSeverity severity);

class LogMessage {
 public:
  LogMessage(const char* file, int line, LogSeverity severity);
  // For a failed check: FATAL with the text "Check failed: <condition>. ".
  LogMessage(const char* file, int line, const char* failed_condition);
  LogMessage(const LogMessage&) = delete;
  LogMessage& operator=(const LogMessage&) = delete;
  ~LogMessage();

  std::ostream& stream() { return stream_; }
  LogSeverity severity() const { return severity_; }

 protected:
  // Writes the message; aborts when it is FATAL. Idempotent.
  void Flush();

 private:
  void Init(const char* file, int line);

  LogSeverity severity_;
  std::ostringstream stream_;
  size_t message_start_ = 0;
  const char* file_;
  int line_;
  bool flushed_ = false;
};

// A message that never returns; lets the compiler see that LOG(FATAL),
// NOTREACHED() and failed checks end the program.
class LogMessageFatal : public LogMessage {
 public:
  using LogMessage::LogMessage;
  [[noreturn]] ~LogMessageFatal();
};

// Appends ": <strerror(errno)> (errno)" to the message, for PLOG.
class ErrnoLogMessage : public LogMessage {
 public:
  ErrnoLogMessage(const char* file, int line, LogSeverity severity, int err);
  ~ErrnoLogMessage();

 protected:
  int err_;
};

class ErrnoLogMessageFatal : public ErrnoLogMessage {
 public:
  using ErrnoLogMessage::ErrnoLogMessage;
  [[noreturn]] ~ErrnoLogMessageFatal();
};

// Makes `cond ? (void)0 : LogMessageVoidify() & stream << x` well-typed.
class LogMessageVoidify {
 public:
  void operator&(std::ostream&) {}
};

int GetLastErrno();

// --- Check_OP support -----------------------------------------------------

namespace internal {

template <typename T>
concept Streamable = requires(std::ostream& os, const T& t) { os << t; };

template <typename T>
void StreamValue(std::ostream& os, const T& v) {
  if constexpr (std::is_same_v<T, std::nullptr_t>) {
    os << "nullptr";
  } else if constexpr (std::is_enum_v<T>) {
    if constexpr (Streamable<T>) {
      os << v;
    } else {
      os << static_cast<std::underlying_type_t<T>>(v);
    }
  } else if constexpr (std::is_same_v<T, char> ||
                       std::is_same_v<T, signed char> ||
                       std::is_same_v<T, unsigned char>) {
    os << static_cast<int>(v);
  } else if constexpr (Streamable<T>) {
    os << v;
  } else {
    os << "<unprintable value>";
  }
}

template <typename T>
std::string ValueToString(const T& v) {
  std::ostringstream os;
  StreamValue(os, v);
  return os.str();
}

// The message of a failed comparison; empty optional when it held.
using CheckOpResult = std::optional<std::string>;

std::string MakeCheckOpString(const char* expr,
                              const std::string& a,
                              const std::string& b);

template <typename A, typename B>
constexpr bool IsMixedIntegral =
    std::is_integral_v<A> && std::is_integral_v<B> &&
    !std::is_same_v<A, bool> && !std::is_same_v<B, bool>;

#define BASE_INTERNAL_DEFINE_CHECK_OP(name, op, cmp)                      \
  template <typename A, typename B>                                       \
  CheckOpResult Check##name##Impl(const A& a, const B& b,                 \
                                  const char* expr) {                     \
    bool ok;                                                              \
    if constexpr (IsMixedIntegral<A, B>) {                                \
      ok = cmp(a, b);                                                     \
    } else {                                                              \
      ok = (a op b);                                                      \
    }                                                                     \
    if (ok) [[likely]] {                                                  \
      return std::nullopt;                                                \
    }                                                                     \
    return MakeCheckOpString(expr, ValueToString(a), ValueToString(b));   \
  }

BASE_INTERNAL_DEFINE_CHECK_OP(EQ, ==, std::cmp_equal)
BASE_INTERNAL_DEFINE_CHECK_OP(NE, !=, std::cmp_not_equal)
BASE_INTERNAL_DEFINE_CHECK_OP(LT, <, std::cmp_less)
BASE_INTERNAL_DEFINE_CHECK_OP(LE, <=, std::cmp_less_equal)
BASE_INTERNAL_DEFINE_CHECK_OP(GT, >, std::cmp_greater)
BASE_INTERNAL_DEFINE_CHECK_OP(GE, >=, std::cmp_greater_equal)
#undef BASE_INTERNAL_DEFINE_CHECK_OP

}  // namespace internal
}  // namespace logging

// --- Macros -----------------------------------------------------------------

#define LAZY_STREAM(stream, condition) \
  !(condition) ? (void)0 : ::logging::LogMessageVoidify() & (stream)

#define BASE_LOG_STREAM_INFO \
  ::logging::LogMessage(__FILE__, __LINE__, ::logging::LOGGING_INFO)
#define BASE_LOG_STREAM_WARNING \
  ::logging::LogMessage(__FILE__, __LINE__, ::logging::LOGGING_WARNING)
#define BASE_LOG_STREAM_ERROR \
  ::logging::LogMessage(__FILE__, __LINE__, ::logging::LOGGING_ERROR)
#define BASE_LOG_STREAM_FATAL \
  ::logging::LogMessageFatal(__FILE__, __LINE__, ::logging::LOGGING_FATAL)
#define BASE_LOG_STREAM_DFATAL BASE_LOG_STREAM_FATAL

#define BASE_PLOG_STREAM_INFO                                          \
  ::logging::ErrnoLogMessage(__FILE__, __LINE__, ::logging::LOGGING_INFO, \
                             ::logging::GetLastErrno())
#define BASE_PLOG_STREAM_WARNING                                          \
  ::logging::ErrnoLogMessage(__FILE__, __LINE__, ::logging::LOGGING_WARNING, \
                             ::logging::GetLastErrno())
#define BASE_PLOG_STREAM_ERROR                                          \
  ::logging::ErrnoLogMessage(__FILE__, __LINE__, ::logging::LOGGING_ERROR, \
                             ::logging::GetLastErrno())
#define BASE_PLOG_STREAM_FATAL                                      \
  ::logging::ErrnoLogMessageFatal(__FILE__, __LINE__,               \
                                  ::logging::LOGGING_FATAL,         \
                                  ::logging::GetLastErrno())
#define BASE_PLOG_STREAM_DFATAL BASE_PLOG_STREAM_FATAL

#define LOG_IS_ON(severity)                                         \
  (::logging::LOGGING_##severity >= ::logging::LOGGING_FATAL ||     \
   ::logging::LOGGING_##severity >= ::logging::GetMinLogLevel())

#define VLOG_IS_ON(verbose_level) \
  ((verbose_level) <= ::logging::GetVlogLevel(__FILE__))

#define LOG(severity) \
  LAZY_STREAM(BASE_LOG_STREAM_##severity.stream(), LOG_IS_ON(severity))
#define LOG_IF(severity, condition) \
  LAZY_STREAM(BASE_LOG_STREAM_##severity.stream(),  \
              LOG_IS_ON(severity) && (condition))
#define PLOG(severity) \
  LAZY_STREAM(BASE_PLOG_STREAM_##severity.stream(), LOG_IS_ON(severity))
#define PLOG_IF(severity, condition) \
  LAZY_STREAM(BASE_PLOG_STREAM_##severity.stream(), \
              LOG_IS_ON(severity) && (condition))

#define VLOG(verbose_level)                                              \
  LAZY_STREAM(::logging::LogMessage(__FILE__, __LINE__, -(verbose_level)) \
                  .stream(),                                             \
              VLOG_IS_ON(verbose_level))
#define VLOG_IF(verbose_level, condition)                                \
  LAZY_STREAM(::logging::LogMessage(__FILE__, __LINE__, -(verbose_level)) \
                  .stream(),                                             \
              VLOG_IS_ON(verbose_level) && (condition))

#define DLOG(severity) LOG(severity)
#define DLOG_IF(severity, condition) LOG_IF(severity, condition)
#define DPLOG(severity) PLOG(severity)
#define DVLOG(verbose_level) VLOG(verbose_level)
#define DVLOG_IF(verbose_level, condition) VLOG_IF(verbose_level, condition)

#define CHECK(condition)                                                  \
  LAZY_STREAM(                                                            \
      ::logging::LogMessageFatal(__FILE__, __LINE__, #condition).stream(), \
      !(condition))

#define PCHECK(condition)                                               \
  LAZY_STREAM(BASE_PLOG_STREAM_FATAL.stream() << "Check failed: "       \
                                              << #condition << ". ",    \
              !(condition))

#define BASE_CHECK_OP(name, op, val1, val2)                                \
  switch (0)                                                               \
  case 0:                                                                  \
  default:                                                                 \
    if (::logging::internal::CheckOpResult base_check_op_result =          \
            ::logging::internal::Check##name##Impl(                        \
                (val1), (val2), #val1 " " #op " " #val2);                  \
        !base_check_op_result) {                                           \
    } else                                                                 \
      ::logging::LogMessageFatal(__FILE__, __LINE__,                       \
                                 ::logging::LOGGING_FATAL)                 \
              .stream()                                                    \
          << *base_check_op_result

#define CHECK_EQ(val1, val2) BASE_CHECK_OP(EQ, ==, val1, val2)
#define CHECK_NE(val1, val2) BASE_CHECK_OP(NE, !=, val1, val2)
#define CHECK_LT(val1, val2) BASE_CHECK_OP(LT, <, val1, val2)
#define CHECK_LE(val1, val2) BASE_CHECK_OP(LE, <=, val1, val2)
#define CHECK_GT(val1, val2) BASE_CHECK_OP(GT, >, val1, val2)
#define CHECK_GE(val1, val2) BASE_CHECK_OP(GE, >=, val1, val2)

#define DCHECK(condition) CHECK(condition)
#define DPCHECK(condition) PCHECK(condition)
#define DCHECK_EQ(val1, val2) CHECK_EQ(val1, val2)
#define DCHECK_NE(val1, val2) CHECK_NE(val1, val2)
#define DCHECK_LT(val1, val2) CHECK_LT(val1, val2)
#define DCHECK_LE(val1, val2) CHECK_LE(val1, val2)
#define DCHECK_GT(val1, val2) CHECK_GT(val1, val2)
#define DCHECK_GE(val1, val2) CHECK_GE(val1, val2)

// Marks code that cannot be reached; ends the program when it is.
#define NOTREACHED()                                                    \
  ::logging::LogMessageFatal(__FILE__, __LINE__, ::logging::LOGGING_FATAL) \
          .stream()                                                     \
      << "NOTREACHED hit. "

#endif  // BASE_LOGGING_H_
