// The process's command line: the program, switches and positional
// arguments.
//
//   base::CommandLine::Init(argc, argv);
//   const base::CommandLine& cl = *base::CommandLine::ForCurrentProcess();
//   if (cl.HasSwitch("user-data-dir")) dir = cl.GetSwitchValuePath("user-data-dir");
//
// Syntax: "--name" or "--name=value" (a single "-" also starts a switch); a
// lone "--" ends the switches, and everything after it is an argument, as is
// a lone "-". Names are case-sensitive. When a switch repeats, the last value
// wins. argv() lists the program, then the switches, then the arguments (with
// "--" before them when one of them looks like a switch), so it can be handed
// to a child process unchanged.
//
// Threading: Init() runs once in main() before other threads start; after
// that the current process's line is read from any thread and changed only
// during start-up (or in tests).

#ifndef BASE_COMMAND_LINE_H_
#define BASE_COMMAND_LINE_H_

#include <stddef.h>

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/files/file_path.h"

namespace base {

class CommandLine {
 public:
  using StringType = std::string;
  using CharType = StringType::value_type;
  using StringViewType = std::string_view;
  using StringVector = std::vector<StringType>;
  using SwitchMap = std::map<std::string, StringType, std::less<>>;

  enum NoProgram { NO_PROGRAM };

  explicit CommandLine(NoProgram no_program);
  explicit CommandLine(const FilePath& program);
  CommandLine(int argc, const CharType* const* argv);
  explicit CommandLine(const StringVector& argv);
  CommandLine(const CommandLine& other);
  CommandLine& operator=(const CommandLine& other);
  CommandLine(CommandLine&& other) noexcept;
  CommandLine& operator=(CommandLine&& other) noexcept;
  ~CommandLine();

  // Sets up the current process's line; false (and no change) when it was
  // already set up.
  static bool Init(int argc, const char* const* argv);
  // Drops the current process's line (tests, and the end of main()).
  static void Reset();
  // The current process's line. When Init() was never called (unit tests),
  // an empty line without a program is made on first use.
  static CommandLine* ForCurrentProcess();
  static bool InitializedForCurrentProcess();

  // Replaces everything with the parse of argv.
  void InitFromArgv(int argc, const CharType* const* argv);
  void InitFromArgv(const StringVector& argv);

  // The whole line for display and logs, each part quoted when it holds
  // spaces or quotes. Not for a shell.
  StringType GetCommandLineString() const;
  StringType GetArgumentsString() const;

  const StringVector& argv() const { return argv_; }

  FilePath GetProgram() const;
  void SetProgram(const FilePath& program);

  bool HasSwitch(std::string_view switch_string) const;
  // "" when the switch is absent or has no value.
  std::string GetSwitchValueASCII(std::string_view switch_string) const;
  FilePath GetSwitchValuePath(std::string_view switch_string) const;
  StringType GetSwitchValueNative(std::string_view switch_string) const;
  const SwitchMap& GetSwitches() const { return switches_; }

  // Switch names are given without the leading dashes.
  void AppendSwitch(std::string_view switch_string);
  void AppendSwitchPath(std::string_view switch_string, const FilePath& path);
  void AppendSwitchNative(std::string_view switch_string,
                          StringViewType value);
  void AppendSwitchASCII(std::string_view switch_string,
                         std::string_view value_string);
  // Removes the switch and every occurrence of it in argv().
  void RemoveSwitch(std::string_view switch_string);

  // Copies the listed switches that `source` has, with their values.
  void CopySwitchesFrom(const CommandLine& source,
                        std::span<const char* const> switches);

  // The positional arguments, in order.
  StringVector GetArgs() const;
  void AppendArg(std::string_view value);
  void AppendArgPath(const FilePath& value);
  // Appends `other`'s switches and arguments (and its program as an
  // argument when `include_program`).
  void AppendArguments(const CommandLine& other, bool include_program);

 private:
  void AppendSwitchesAndArguments(const StringVector& argv);
  void AppendSwitchInternal(std::string_view name, StringViewType value,
                            bool has_value);

  // program, switches..., ["--"], arguments...
  StringVector argv_;
  // Index in argv_ of the first argument (or of "--" when present).
  size_t begin_args_ = 1;
  bool has_terminator_ = false;
  SwitchMap switches_;
};

}  // namespace base

#endif  // BASE_COMMAND_LINE_H_
