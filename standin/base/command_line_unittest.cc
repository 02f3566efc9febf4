/*
 * Checks how command lines are parsed and edited, by building them from literal argv arrays or
 * appended parts and comparing what the accessors return. The cases before the last work on local
 * objects and share nothing. The last one uses the process-wide line, so it resets that line both
 * before and after its checks.
 */
#include "base/command_line.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/files/file_path.h"

namespace base {
namespace {

TEST(CommandLineTest, ParsesSwitchesValuesAndArguments) {
  const char* argv[] = {"/usr/bin/tessal", "--user-data-dir=/tmp/p",
                        "-single",         "pos1",
                        "--empty=",        "-",
                        "--",              "--not-a-switch",
                        "pos3"};
  // Both dash forms count as switches here, and "--empty=" is present though its value is empty.
  // The lone "-" stays an argument, and "--" itself is not reported among the arguments.
  CommandLine cl(std::size(argv), argv);
  EXPECT_EQ(cl.GetProgram(), FilePath("/usr/bin/tessal"));
  EXPECT_TRUE(cl.HasSwitch("user-data-dir"));
  EXPECT_EQ(cl.GetSwitchValuePath("user-data-dir"), FilePath("/tmp/p"));
  EXPECT_TRUE(cl.HasSwitch("single"));
  EXPECT_EQ(cl.GetSwitchValueASCII("single"), "");
  EXPECT_TRUE(cl.HasSwitch("empty"));
  EXPECT_FALSE(cl.HasSwitch("not-a-switch"));
  EXPECT_FALSE(cl.HasSwitch("User-Data-Dir"));  // Case-sensitive.
  EXPECT_EQ(cl.GetArgs(),
            (std::vector<std::string>{"pos1", "-", "--not-a-switch", "pos3"}));
}

TEST(CommandLineTest, LastValueOfARepeatedSwitchWins) {
  const char* argv[] = {"prog", "--v=1", "--v=2"};
  CommandLine cl(3, argv);
  EXPECT_EQ(cl.GetSwitchValueASCII("v"), "2");
}

TEST(CommandLineTest, ArgvRoundTripsThroughAParse) {
  CommandLine cl(FilePath("/bin/tessal"));
  cl.AppendArg("file.txt");
  cl.AppendSwitch("headless");
  cl.AppendSwitchASCII("lang", "en-US");
  // This argument needs the "--" terminator in argv(); without it the second parse would take the
  // text for a switch.
  cl.AppendArg("--looks-like-a-switch");
  cl.AppendSwitchPath("profile", FilePath("/a b/c"));

  CommandLine reparsed(cl.argv());
  EXPECT_EQ(reparsed.GetSwitches(), cl.GetSwitches());
  EXPECT_EQ(reparsed.GetArgs(), cl.GetArgs());
  EXPECT_EQ(reparsed.GetArgs(),
            (std::vector<std::string>{"file.txt", "--looks-like-a-switch"}));
  EXPECT_EQ(reparsed.GetSwitchValuePath("profile"), FilePath("/a b/c"));
  EXPECT_EQ(cl.argv().front(), "/bin/tessal");
}

TEST(CommandLineTest, RemoveSwitchDropsEveryOccurrence) {
  const char* argv[] = {"prog", "--a=1", "--b", "-a=2", "arg"};
  CommandLine cl(5, argv);
  // Both "--a=1" and "-a=2" go, since the name is the same whichever dash form was used.
  cl.RemoveSwitch("a");
  EXPECT_FALSE(cl.HasSwitch("a"));
  EXPECT_EQ(cl.argv(), (std::vector<std::string>{"prog", "--b", "arg"}));
  cl.RemoveSwitch("missing");
  EXPECT_EQ(cl.argv().size(), 3u);
}

TEST(CommandLineTest, CopySwitchesFromTakesOnlyTheListed) {
  const char* argv[] = {"prog", "--keep=1", "--drop", "--flag"};
  CommandLine source(4, argv);
  CommandLine target(CommandLine::NO_PROGRAM);
  static const char* const kSwitches[] = {"keep", "flag", "absent"};
  target.CopySwitchesFrom(source, kSwitches);
  EXPECT_EQ(target.GetSwitchValueASCII("keep"), "1");
  EXPECT_TRUE(target.HasSwitch("flag"));
  EXPECT_FALSE(target.HasSwitch("drop"));
  EXPECT_FALSE(target.HasSwitch("absent"));
}

TEST(CommandLineTest, CurrentProcessInitOnceAndReset) {
  CommandLine::Reset();
  const char* argv[] = {"prog", "--x"};
  EXPECT_TRUE(CommandLine::Init(2, argv));
  // The refused call passes only the program name, so finding "x" afterwards shows that the first
  // line was kept.
  EXPECT_FALSE(CommandLine::Init(1, argv));
  EXPECT_TRUE(CommandLine::ForCurrentProcess()->HasSwitch("x"));
  CommandLine::Reset();
  EXPECT_FALSE(CommandLine::InitializedForCurrentProcess());
  // Made on demand for tests that never called Init().
  EXPECT_FALSE(CommandLine::ForCurrentProcess()->HasSwitch("x"));
  // The lookup above created a new process-wide line, which would otherwise be left for whatever
  // runs next.
  CommandLine::Reset();
}

}  // namespace
}  // namespace base
