// Runs the real launcher executable inside bundles laid out on disk.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

// Tests the launcher as a separate process. The fixture makes a temporary directory, copies the
// launcher into a bundle layout there and can put a test library where the framework belongs.
// RunProgram starts an executable with its output sent to files, waits for it and reports the exit
// code or signal with the text. Most tests use such a made-up bundle; the last two run the built
// launcher where it stands. The child inherits this process's environment.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// Starts from the executable's directory, Contents/MacOS, so the leading ".." leads to Contents.
constexpr char kFrameworkRelativePath[] =
    "../Frameworks/Tessal Framework.framework/Versions/" TESSAL_VERSION
    "/Tessal Framework";

// The defaults describe a program that never started. After a death by signal, exited is false,
// exit_code stays -1 and signal is not 0.
struct RunResult {
  bool exited = false;
  int exit_code = -1;
  int signal = 0;
  std::string out;
  std::string err;
};

std::string ReadAll(const fs::path& path) {
  // A file that cannot be opened gives an empty string, not an error.
  std::ifstream in(path, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

RunResult RunProgram(const fs::path& program, const std::vector<std::string>& args,
              const fs::path& scratch) {
  const fs::path out = scratch / "stdout";
  const fs::path err = scratch / "stderr";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // With files in place of pipes, the child cannot block on a full pipe while the parent waits.
  // O_TRUNC clears the output of an earlier run with the same scratch directory.
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::vector<char*> argv;
  // The entries point into program and args, which outlive the call. The casts are there because
  // posix_spawn takes char* although it leaves the strings alone.
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& arg : args) {
    argv.push_back(const_cast<char*>(arg.c_str()));
  }
  argv.push_back(nullptr);
  pid_t pid;
  RunResult result;
  // posix_spawn returns an error number, not -1, and takes the path as it is without searching
  // PATH.
  if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(),
                  environ) != 0) {
    ADD_FAILURE() << "cannot start " << program;
    return result;
  }
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  // Waiting first means that the child has ended before its output files are read.
  waitpid(pid, &status, 0);
  result.exited = WIFEXITED(status);
  // The exit status has a meaning only after a normal exit, and the signal number only after a
  // death by signal.
  result.exit_code = result.exited ? WEXITSTATUS(status) : -1;
  result.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  result.out = ReadAll(out);
  result.err = ReadAll(err);
  return result;
}

class LauncherTest : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name over the X characters, so this must be a writable array.
    char pattern[] = "/tmp/launcher_test.XXXXXX";
    ASSERT_TRUE(mkdtemp(pattern));
    root_ = pattern;
  }
  void TearDown() override { fs::remove_all(root_); }

  // Lays out <bundle_dir>/Contents/MacOS/Tessal; returns the executable.
  fs::path MakeBundle(const fs::path& bundle_dir) {
    const fs::path macos = bundle_dir / "Contents" / "MacOS";
    fs::create_directories(macos);
    const fs::path exe = macos / "Tessal";
    // Throws if the target exists, so each bundle in a test needs a directory of its own.
    fs::copy_file(LAUNCHER_PATH, exe);
    return exe;
  }

  // Keeps the ".." in the text, because the result is compared with the path in the launcher's
  // message.
  fs::path FrameworkPathFor(const fs::path& exe) {
    return exe.parent_path().string() + "/" + kFrameworkRelativePath;
  }

  // Passing another version puts the library where the launcher does not look.
  void InstallFramework(const fs::path& exe, const fs::path& library,
                        const std::string& version = TESSAL_VERSION) {
    const fs::path dir = exe.parent_path().parent_path() / "Frameworks" /
                         "Tessal Framework.framework" / "Versions" / version;
    fs::create_directories(dir);
    fs::copy_file(library, dir / "Tessal Framework");
  }

  fs::path root_;
};

TEST_F(LauncherTest, PassesArgumentsUnchangedAndExitsWithTheResult) {
  const fs::path exe = MakeBundle(root_ / "Tessal.app");
  InstallFramework(exe, TEST_FRAMEWORK_PATH);
  // The space, the empty string and the bare "--" would not survive a launcher that joined, split
  // or interpreted its arguments.
  const std::vector<std::string> args = {"--exit=7", "two words", "",
                                         "--type=renderer", "--"};
  RunResult result = RunProgram(exe, args, root_);
  ASSERT_TRUE(result.exited) << result.err;
  EXPECT_EQ(result.exit_code, 7);
  std::string expected = exe.string() + "\n";
  // The empty argument must show up as an empty line.
  for (const std::string& arg : args) {
    expected += arg + "\n";
  }
  EXPECT_EQ(result.out, expected);
  EXPECT_EQ(result.err, "");
}

TEST_F(LauncherTest, WorksFromADeepPath) {
  fs::path deep = root_;
  for (int i = 0; i < 12; ++i) {
    // Twelve names of 40 letters, from a to l, add 12 * 41 = 492 characters with their separators.
    deep /= std::string(40, static_cast<char>('a' + i));
  }
  const fs::path exe = MakeBundle(deep / "Tessal.app");
  InstallFramework(exe, TEST_FRAMEWORK_PATH);
  RunResult result = RunProgram(exe, {"--exit=3"}, root_);
  ASSERT_TRUE(result.exited) << result.err;
  EXPECT_EQ(result.exit_code, 3);
}

TEST_F(LauncherTest, MissingFrameworkAbortsWithTheLoaderMessage) {
  // The first pass has no framework at all, the second only one of another version, which must not
  // be taken instead. The version is also part of the bundle's name, which keeps the two bundles
  // apart.
  for (const char* other_version : {"", "156.1.98.62"}) {
    SCOPED_TRACE(other_version);
    const fs::path exe =
        MakeBundle(root_ / (std::string("Tessal") + other_version + ".app"));
    if (*other_version) {
      InstallFramework(exe, TEST_FRAMEWORK_PATH, other_version);
    }
    RunResult result = RunProgram(exe, {}, root_);
    EXPECT_FALSE(result.exited);
    EXPECT_EQ(result.signal, SIGABRT);
    const std::string prefix = "dlopen " + FrameworkPathFor(exe).string() + ": ";
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(result.err.rfind(prefix, 0), 0u) << result.err;
    EXPECT_NE(result.err.find("No such file or directory"), std::string::npos)
        << result.err;
    EXPECT_TRUE(result.err.ends_with(".")) << result.err;
    EXPECT_FALSE(result.err.ends_with("\n"));
  }
}

TEST_F(LauncherTest, FrameworkWithoutEntryPointAbortsInDlsym) {
  const fs::path exe = MakeBundle(root_ / "Tessal.app");
  // The library is found this time, so the failure moves on from dlopen to the lookup of
  // ChromeMain.
  InstallFramework(exe, TEST_FRAMEWORK_NO_ENTRY_PATH);
  RunResult result = RunProgram(exe, {}, root_);
  EXPECT_EQ(result.signal, SIGABRT);
  EXPECT_EQ(result.err.rfind("dlsym ChromeMain: ", 0), 0u) << result.err;
  EXPECT_NE(result.err.find("ChromeMain"), std::string::npos);
  EXPECT_TRUE(result.err.ends_with(".")) << result.err;
}

// The real bundle of the build: the headless browser starts and exits 0.
TEST_F(LauncherTest, RealBundleRunsTheHeadlessBrowser) {
  RunResult result =
      RunProgram(LAUNCHER_PATH,
          {"--headless", "--user-data-dir=" + (root_ / "profile").string()},
          root_);
  ASSERT_TRUE(result.exited) << result.err;
  EXPECT_EQ(result.exit_code, 0) << result.err;
}

TEST_F(LauncherTest, RealBundleRejectsTwoHeadlessTargets) {
  RunResult result =
      RunProgram(LAUNCHER_PATH,
          {"--headless", "--user-data-dir=" + (root_ / "profile").string(),
           "https://a.example/", "https://b.example/"},
          root_);
  // Unlike the loader failures, this refusal is an ordinary exit with a code, not an abort.
  ASSERT_TRUE(result.exited) << result.err;
  EXPECT_EQ(result.exit_code, 13);
  EXPECT_NE(result.err.find("Multiple targets are not supported in headless "
                            "mode."),
            std::string::npos)
      << result.err;
}

}  // namespace
