/*
 * Keeps a command line in two forms that must agree: argv_, laid out as program, switches, an
 * optional "--" and then arguments, and switches_, which maps a bare name to its latest value.
 * begin_args_ is the index just past the last switch. Parsing and appending both go through
 * AppendSwitchInternal and AppendArg, which preserve that layout. A global pointer holds the
 * process-wide instance, created by Init or by the first ForCurrentProcess call.
 */
#include "base/command_line.h"

#include <atomic>
#include <mutex>
#include <utility>

#include "base/check.h"

namespace base {

namespace {

constexpr std::string_view kSwitchTerminator = "--";
constexpr std::string_view kSwitchValueSeparator = "=";

// Written only under the lock below, but atomic so that readers can skip the lock once it is set.
std::atomic<CommandLine*> g_current_process{nullptr};
std::mutex g_current_process_lock;

// Length of the switch prefix of `arg` ("--" or "-"), or 0 when `arg` is
// not a switch.
size_t SwitchPrefixLength(std::string_view arg) {
  // The longer prefix is tested first, since "--" also starts with "-".
  if (arg.starts_with("--")) {
    return 2;
  }
  if (arg.starts_with("-")) {
    return 1;
  }
  return 0;
}

// Splits "--name=value"; false when `arg` is no switch (a lone "-", an
// empty name, or no prefix at all).
bool IsSwitch(std::string_view arg, std::string* name, std::string* value,
              bool* has_value) {
  size_t prefix = SwitchPrefixLength(arg);
  if (prefix == 0 || prefix == arg.size()) {
    return false;
  }
  std::string_view body = arg.substr(prefix);
  size_t eq = body.find(kSwitchValueSeparator);
  // Rejects an empty name such as "--=x". Otherwise the first "=" splits the body, so "--a=b=c"
  // has the name "a" and the value "b=c".
  if (eq == 0) {
    return false;
  }
  *has_value = eq != std::string_view::npos;
  *name = std::string(body.substr(0, eq));
  *value = *has_value ? std::string(body.substr(eq + 1)) : std::string();
  return true;
}

// Wider than IsSwitch on purpose of AppendArg: it also accepts "--" itself and "--=x". A lone "-"
// stays a plain argument.
bool LooksLikeSwitch(std::string_view arg) {
  return arg == kSwitchTerminator ||
         (SwitchPrefixLength(arg) > 0 && arg.size() > 1);
}

std::string QuoteForDisplay(const std::string& arg) {
  if (!arg.empty() && arg.find_first_of(" \t\"'\\") == std::string::npos) {
    return arg;
  }
  std::string out = "'";
  for (char c : arg) {
    if (c == '\'') {
      // Closes the quote, adds an escaped quote and reopens, so "it's" becomes 'it'\''s'. An empty
      // argument comes out as a pair of quotes and stays visible.
      out += "'\\''";
    } else {
      out += c;
    }
  }
  out += "'";
  return out;
}

}  // namespace

// argv_ starts with one empty element, so that argv_[0] exists even without a program and
// begin-of-switches is index 1.
CommandLine::CommandLine(NoProgram) : argv_(1) {}

CommandLine::CommandLine(const FilePath& program) : argv_(1) {
  SetProgram(program);
}

CommandLine::CommandLine(int argc, const CharType* const* argv) : argv_(1) {
  InitFromArgv(argc, argv);
}

CommandLine::CommandLine(const StringVector& argv) : argv_(1) {
  InitFromArgv(argv);
}

CommandLine::CommandLine(const CommandLine& other) = default;
CommandLine& CommandLine::operator=(const CommandLine& other) = default;
CommandLine::CommandLine(CommandLine&& other) noexcept = default;
CommandLine& CommandLine::operator=(CommandLine&& other) noexcept = default;
CommandLine::~CommandLine() = default;

// static
bool CommandLine::Init(int argc, const char* const* argv) {
  std::lock_guard<std::mutex> guard(g_current_process_lock);
  // The first initialization wins; later calls leave the existing object alone and return false.
  // That includes an object made earlier by ForCurrentProcess.
  if (g_current_process.load()) {
    return false;
  }
  CommandLine* cl = new CommandLine(NO_PROGRAM);
  if (argc > 0 && argv) {
    cl->InitFromArgv(argc, argv);
  }
  g_current_process.store(cl);
  return true;
}

// static
void CommandLine::Reset() {
  std::lock_guard<std::mutex> guard(g_current_process_lock);
  // Pointers handed out by ForCurrentProcess dangle after this.
  delete g_current_process.exchange(nullptr);
}

// static
CommandLine* CommandLine::ForCurrentProcess() {
  if (CommandLine* cl = g_current_process.load(std::memory_order_acquire)) {
    return cl;
  }
  std::lock_guard<std::mutex> guard(g_current_process_lock);
  // Tested again under the lock, because another thread may have created the object since the
  // first load.
  if (!g_current_process.load()) {
    g_current_process.store(new CommandLine(NO_PROGRAM));
  }
  return g_current_process.load();
}

// static
bool CommandLine::InitializedForCurrentProcess() {
  return g_current_process.load() != nullptr;
}

void CommandLine::InitFromArgv(int argc, const CharType* const* argv) {
  StringVector new_argv;
  for (int i = 0; i < argc; ++i) {
    // A null entry becomes an empty argument, since a std::string cannot be built from null.
    new_argv.push_back(argv[i] ? argv[i] : "");
  }
  InitFromArgv(new_argv);
}

void CommandLine::InitFromArgv(const StringVector& argv) {
  // Everything is reset before `argv` is read, so `argv` must not refer to this object's own
  // argv_.
  argv_ = StringVector(1);
  switches_.clear();
  begin_args_ = 1;
  has_terminator_ = false;
  SetProgram(argv.empty() ? FilePath() : FilePath(argv[0]));
  AppendSwitchesAndArguments(argv);
}

// Skips argv[0], the program. The "--" is not copied; AppendArg inserts one when an argument needs
// it. Thus "prog --a=1 x -- --b" is stored as "prog --a=1 -- x --b", and GetArgs returns "x" and
// "--b".
void CommandLine::AppendSwitchesAndArguments(const StringVector& argv) {
  bool parse_switches = true;
  for (size_t i = 1; i < argv.size(); ++i) {
    const std::string& arg = argv[i];
    if (parse_switches && arg == kSwitchTerminator) {
      parse_switches = false;
      continue;
    }
    std::string name;
    std::string value;
    bool has_value = false;
    if (parse_switches && IsSwitch(arg, &name, &value, &has_value)) {
      AppendSwitchInternal(name, value, has_value);
    } else {
      AppendArg(arg);
    }
  }
}

CommandLine::StringType CommandLine::GetCommandLineString() const {
  StringType s = QuoteForDisplay(argv_[0]);
  StringType args = GetArgumentsString();
  if (!args.empty()) {
    s += ' ';
    s += args;
  }
  return s;
}

CommandLine::StringType CommandLine::GetArgumentsString() const {
  StringType s;
  for (size_t i = 1; i < argv_.size(); ++i) {
    if (i > 1) {
      s += ' ';
    }
    s += QuoteForDisplay(argv_[i]);
  }
  return s;
}

FilePath CommandLine::GetProgram() const {
  return FilePath(argv_[0]);
}

void CommandLine::SetProgram(const FilePath& program) {
  argv_[0] = program.value();
}

bool CommandLine::HasSwitch(std::string_view switch_string) const {
  // The name is looked up as given, without stripping dashes as AppendSwitchInternal does, so pass
  // it bare.
  return switches_.find(switch_string) != switches_.end();
}

std::string CommandLine::GetSwitchValueASCII(
    std::string_view switch_string) const {
  return GetSwitchValueNative(switch_string);
}

FilePath CommandLine::GetSwitchValuePath(std::string_view switch_string) const {
  return FilePath(GetSwitchValueNative(switch_string));
}

CommandLine::StringType CommandLine::GetSwitchValueNative(
    std::string_view switch_string) const {
  auto it = switches_.find(switch_string);
  // A missing switch and one with an empty value both give an empty string; HasSwitch tells them
  // apart.
  return it == switches_.end() ? StringType() : it->second;
}

void CommandLine::AppendSwitch(std::string_view switch_string) {
  AppendSwitchInternal(switch_string, StringViewType(), /*has_value=*/false);
}

void CommandLine::AppendSwitchPath(std::string_view switch_string,
                                   const FilePath& path) {
  AppendSwitchNative(switch_string, path.value());
}

void CommandLine::AppendSwitchNative(std::string_view switch_string,
                                     StringViewType value) {
  AppendSwitchInternal(switch_string, value, /*has_value=*/true);
}

void CommandLine::AppendSwitchASCII(std::string_view switch_string,
                                    std::string_view value_string) {
  AppendSwitchNative(switch_string, value_string);
}

void CommandLine::AppendSwitchInternal(std::string_view name,
                                       StringViewType value,
                                       bool has_value) {
  // Callers sometimes pass the name with its dashes.
  size_t prefix = SwitchPrefixLength(name);
  // Strips "--x" or "-x" to "x", so that the map key matches later lookups by bare name.
  if (prefix > 0 && prefix < name.size()) {
    name.remove_prefix(prefix);
  }
  DCHECK(!name.empty());
  DCHECK(name.find('=') == std::string_view::npos) << name;
  std::string combined = "--" + std::string(name);
  if (has_value) {
    combined += kSwitchValueSeparator;
    combined += value;
  }
  // The map keeps only the last value, while argv_ keeps each occurrence. A re-parse of argv_ ends
  // with the same value, because later switches stand later.
  auto it = switches_.find(name);
  if (it == switches_.end()) {
    switches_.emplace(std::string(name), StringType(value));
  } else {
    it->second = StringType(value);
  }
  // Inserting at begin_args_ puts the switch after earlier switches but before any "--" and the
  // arguments, even if arguments were added first.
  argv_.insert(argv_.begin() + static_cast<ptrdiff_t>(begin_args_),
               std::move(combined));
  ++begin_args_;
}

void CommandLine::RemoveSwitch(std::string_view switch_string) {
  auto it = switches_.find(switch_string);
  if (it == switches_.end()) {
    return;
  }
  switches_.erase(it);
  // Every form of it among the switches: "--name", "--name=...", "-name".
  for (size_t i = 1; i < begin_args_;) {
    std::string name;
    std::string value;
    bool has_value = false;
    if (IsSwitch(argv_[i], &name, &value, &has_value) &&
        name == switch_string) {
      // The next element moves into slot i, so i does not advance here.
      argv_.erase(argv_.begin() + static_cast<ptrdiff_t>(i));
      --begin_args_;
    } else {
      ++i;
    }
  }
}

void CommandLine::CopySwitchesFrom(const CommandLine& source,
                                   std::span<const char* const> switches) {
  for (const char* name : switches) {
    auto it = source.switches_.find(std::string_view(name));
    if (it == source.switches_.end()) {
      continue;
    }
    // Keeps "--name" and "--name=" apart, as the source had it.
    bool has_value = false;
    for (size_t i = 1; i < source.begin_args_; ++i) {
      std::string n;
      std::string v;
      bool hv = false;
      if (IsSwitch(source.argv_[i], &n, &v, &hv) && n == name) {
        // The last occurrence decides, to match the value kept in the map.
        has_value = hv;
      }
    }
    AppendSwitchInternal(name, it->second, has_value || !it->second.empty());
  }
}

CommandLine::StringVector CommandLine::GetArgs() const {
  // With a terminator present, begin_args_ is the index of the "--" itself, which is no argument.
  size_t first = begin_args_ + (has_terminator_ ? 1 : 0);
  return StringVector(argv_.begin() + static_cast<ptrdiff_t>(first),
                      argv_.end());
}

void CommandLine::AppendArg(std::string_view value) {
  // An argument that reads as a switch needs the terminator before the
  // arguments, or a re-parse of argv() would take it for one.
  if (!has_terminator_ && LooksLikeSwitch(value)) {
    // begin_args_ is not advanced, so later switches still go in ahead of the "--".
    argv_.insert(argv_.begin() + static_cast<ptrdiff_t>(begin_args_),
                 std::string(kSwitchTerminator));
    has_terminator_ = true;
  }
  argv_.emplace_back(value);
}

void CommandLine::AppendArgPath(const FilePath& value) {
  AppendArg(value.value());
}

void CommandLine::AppendArguments(const CommandLine& other,
                                  bool include_program) {
  if (include_program) {
    // The other program becomes an ordinary argument; this object's own argv_[0] stays.
    AppendArg(other.GetProgram().value());
  }
  for (const auto& [name, value] : other.switches_) {
    // Reads the map, so a repeated switch arrives once with its last value, and "--name=" arrives
    // as "--name".
    AppendSwitchInternal(name, value, !value.empty());
  }
  for (const std::string& arg : other.GetArgs()) {
    AppendArg(arg);
  }
}

}  // namespace base
