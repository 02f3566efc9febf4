/*
 * Starts utility processes for named services and keeps track of them until they end. A launch
 * goes to the installed launcher if there is one; otherwise an executable is spawned with one end
 * of a socket pair, and the browser's end becomes a channel. The process and its channel sit in a
 * map under an id, and the channel's callbacks carry that id, so a late one finds no entry and
 * returns. When the channel closes, the entry is removed and the process is waited for. The
 * launcher, command and callbacks are process-wide state that the static setters replace.
 */
#include "content/public/browser/service_process_host.h"

#include <fcntl.h>
#include <string.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <unistd.h>

#include <map>
#include <memory>

#include "base/command_line.h"
#include "base/functional/bind.h"
#include "base/logging.h"
#include "base/no_destructor.h"
#include "base/process/process.h"
#include "content/browser/service_process_host_impl.h"
#include "content/public/common/content_switches.h"
#include "content/utility/utility_main.h"
#include "mojo/public/cpp/platform/socket_channel.h"

extern char** environ;

namespace content {

namespace {

// The descriptor a utility process finds its channel on.
constexpr int kChildChannelFd = 3;

ServiceProcessHost::Launcher& CurrentLauncher() {
  static base::NoDestructor<ServiceProcessHost::Launcher> launcher;
  return *launcher;
}

struct UtilityCommand {
  base::FilePath executable;
  std::vector<std::string> extra_switches;
};

bool& RunningExecutableServesUtilities() {
  static bool serves = false;
  return serves;
}

UtilityCommand& CurrentUtilityCommand() {
  static base::NoDestructor<UtilityCommand> command;
  return *command;
}

struct ProcessCallbacks {
  ServiceProcessHost::ProcessCallback launched;
  ServiceProcessHost::ProcessCallback exited;
};

ProcessCallbacks& CurrentProcessCallbacks() {
  static base::NoDestructor<ProcessCallbacks> callbacks;
  return *callbacks;
}

struct UtilityProcess {
  base::Process process;
  std::unique_ptr<mojo::SocketChannel> channel;
};

// The running utility processes by a number of their own (callbacks of a
// channel may arrive after its process was dropped).
std::map<int, UtilityProcess>& UtilityProcesses() {
  static base::NoDestructor<std::map<int, UtilityProcess>> processes;
  return *processes;
}

// Only sends the signal. The entry stays, because the wait and the removal belong to
// OnChannelClosed, which runs once the killed process's end of the channel is gone.
void OnBadMessage(int id) {
  auto it = UtilityProcesses().find(id);
  if (it == UtilityProcesses().end()) {
    return;
  }
  LOG(ERROR) << "Terminating a utility process that sent a bad message";
  kill(it->second.process.Pid(), SIGKILL);
}

// The channel closed: the process has ended or ends now that its last
// connection is gone.
void OnChannelClosed(int id) {
  auto it = UtilityProcesses().find(id);
  if (it == UtilityProcesses().end()) {
    return;
  }
  // Taken out of the map before the callbacks run, so nothing that looks up this id from here on
  // finds a process that is being waited for.
  UtilityProcess utility = std::move(it->second);
  UtilityProcesses().erase(it);
  // This has to come before the wait: a child that ends only when its connection closes would
  // otherwise leave WaitForExit blocked.
  utility.channel.reset();
  const pid_t pid = utility.process.Pid();
  int exit_code = -1;
  if (!utility.process.WaitForExit(&exit_code)) {
    LOG(ERROR) << "Could not wait for utility process " << pid;
  }
  if (CurrentProcessCallbacks().exited) {
    CurrentProcessCallbacks().exited.Run(pid, exit_code);
  }
}

// Empty when there is none: a test binary started as a utility would run
// its tests again instead, and each of those its own utilities.
base::FilePath UtilityExecutable() {
  // An executable that was set explicitly wins, even when the running one has not declared that it
  // serves utilities.
  if (!CurrentUtilityCommand().executable.empty()) {
    return CurrentUtilityCommand().executable;
  }
  if (!RunningExecutableServesUtilities()) {
    return base::FilePath();
  }
  char path[4096];
  // readlink writes no terminating zero, so the path is built from the returned length. A failure
  // gives the empty path, which the launch reports as having no executable.
  const ssize_t size = readlink("/proc/self/exe", path, sizeof(path) - 1);
  return size > 0 ? base::FilePath(std::string(path, size)) : base::FilePath();
}

// False when the process could not start; `endpoint` is then closed.
bool LaunchUtilityProcess(const std::string& name,
                          mojo::internal::PipeEndpoint endpoint) {
  const base::FilePath executable = UtilityExecutable();
  if (executable.empty()) {
    LOG(ERROR) << "This process has no executable to start as a utility";
    return false;
  }
  int fds[2];
  // Close-on-exec keeps both ends out of other programs this process starts. The child's copy on
  // descriptor 3 comes from dup2, which clears the flag.
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0) {
    PLOG(ERROR) << "socketpair";
    return false;
  }
  // If the child's end happens to be 3, it is moved to the lowest free descriptor from 4 up, so
  // that the dup2 below is between two different numbers.
  int child_fd = fds[1];
  if (child_fd == kChildChannelFd) {
    // dup2 onto itself would keep close-on-exec.
    child_fd = fcntl(fds[1], F_DUPFD_CLOEXEC, kChildChannelFd + 1);
    close(fds[1]);
  }

  std::vector<std::string> args = {
      executable.value(),
      std::string("--") + switches::kProcessType + "=" +
          switches::kUtilityProcess,
      std::string("--") + kUtilitySubTypeSwitch + "=" + name,
      std::string("--") + mojo::kChannelHandleSwitch + "=" +
          std::to_string(kChildChannelFd)};
  for (const std::string& extra : CurrentUtilityCommand().extra_switches) {
    args.push_back(extra);
  }
  // The pointers lead into the strings of `args`, so they are collected only after the last
  // push_back, and `args` must stay unchanged until posix_spawn returns.
  std::vector<char*> argv;
  for (std::string& arg : args) {
    argv.push_back(arg.data());
  }
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // File actions run in the order they were added. The dup2 must precede the closefrom, which
  // closes everything from 4 up, usually including `child_fd` itself.
  posix_spawn_file_actions_adddup2(&actions, child_fd, kChildChannelFd);
  // The child gets its channel and the standard streams, nothing else of
  // the browser's.
  posix_spawn_file_actions_addclosefrom_np(&actions, kChildChannelFd + 1);
  pid_t pid = 0;
  const int error = posix_spawn(&pid, executable.value().c_str(), &actions,
                                nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // Closed whether or not the spawn worked. With this copy open, the browser's end would not see
  // the connection close when the child exits, and OnChannelClosed would not run.
  close(child_fd);
  // posix_spawn returns the error number instead of setting errno, hence strerror here and not
  // PLOG.
  if (error != 0) {
    LOG(ERROR) << "Could not start a utility process: " << strerror(error);
    close(fds[0]);
    return false;
  }

  static int next_id = 0;
  const int id = next_id++;
  // The entry is made before the channel, so a callback bound to this id has something to find.
  UtilityProcess& utility = UtilityProcesses()[id];
  utility.process = base::Process(pid);
  utility.channel = mojo::SocketChannel::Create(
      fds[0], /*initiator=*/true, std::move(endpoint),
      base::BindOnce(&OnChannelClosed, id),
      base::BindRepeating(&OnBadMessage, id));
  if (CurrentProcessCallbacks().launched) {
    // The second argument is the exit code in the `exited` callback; a process that has just
    // started has none, so 0 is passed.
    CurrentProcessCallbacks().launched.Run(pid, 0);
  }
  return true;
}

}  // namespace

void SetRunningExecutableServesUtilities(bool serves) {
  RunningExecutableServesUtilities() = serves;
}

// static
void ServiceProcessHost::LaunchService(const std::string& name,
                                       mojo::internal::PipeEndpoint endpoint,
                                       Options options) {
  // Recorded before the outcome is known, so launches that fail are listed too.
  launched_for_testing().push_back(name);
  if (CurrentLauncher()) {
    // A launcher that returns false has the last word: an installed launcher rules out spawning a
    // process for the same request.
    if (CurrentLauncher().Run(name, std::move(endpoint))) {
      return;
    }
  } else if (LaunchUtilityProcess(name, std::move(endpoint))) {
    return;
  }
  LOG(ERROR) << "No utility process serves " << name;
  // `endpoint`, if still held, closes here.
}

// static
void ServiceProcessHost::SetLauncher(Launcher launcher) {
  CurrentLauncher() = std::move(launcher);
}

// static
void ServiceProcessHost::SetUtilityExecutableForTesting(
    const base::FilePath& path,
    std::vector<std::string> extra_switches) {
  // Replaces path and switches together. An empty path brings back the choice made from the
  // running executable.
  CurrentUtilityCommand() = {path, std::move(extra_switches)};
}

// static
void ServiceProcessHost::SetProcessCallbacksForTesting(
    ProcessCallback launched,
    ProcessCallback exited) {
  CurrentProcessCallbacks() = {std::move(launched), std::move(exited)};
}

// static
std::vector<std::string>& ServiceProcessHost::launched_for_testing() {
  static base::NoDestructor<std::vector<std::string>> launched;
  return *launched;
}

}  // namespace content
