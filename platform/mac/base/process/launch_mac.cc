/*
 * Spawns a child with a copy of the parent's environment and, if asked, its own working directory.
 * The attributes and file actions live in a SpawnState, so early returns release them too.
 * Depending on the system, the directory is either a file action carried out for the child or a
 * change to the calling thread, which must be undone after the spawn.
 */
#include "platform/mac/base/process/launch.h"

#include <spawn.h>

#include "base/logging.h"
#include "mac/sys/spawn.h"
#include "platform/mac/base/mac/mac_util.h"

extern char** environ;

namespace base {
namespace {

// The spawn's resources, released on every way out.
struct SpawnState {
  SpawnState() {
    posix_spawnattr_init(&attr);
    posix_spawn_file_actions_init(&file_actions);
    for (char** var = environ; var && *var; ++var) {
      environment.emplace_back(*var);
    }
  }
  ~SpawnState() {
    posix_spawn_file_actions_destroy(&file_actions);
    posix_spawnattr_destroy(&attr);
  }

  posix_spawnattr_t attr;
  posix_spawn_file_actions_t file_actions;
  std::vector<std::string> environment;
};

// The pointers lead into `texts`, which must outlive them and stay unchanged. The closing null
// ends the list, as posix_spawnp expects of both arguments and environment.
std::vector<char*> Pointers(const std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (const std::string& text : texts) {
    pointers.push_back(const_cast<char*>(text.c_str()));
  }
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

Process LaunchProcess(const std::vector<std::string>& argv,
                      const LaunchOptions& options) {
  if (argv.empty()) {
    return Process();
  }
  SpawnState state;
  if (options.enable_cpu_security_mitigations &&
      IsPlatformVersionAtLeast(kPlatformMacOS, 11, 0, 0)) {
    posix_spawnattr_set_csm_np(&state.attr, 1);
  }
  bool thread_directory_changed = false;
  if (!options.current_directory.empty()) {
    const char* directory = options.current_directory.value().c_str();
    if (IsPlatformVersionAtLeast(kPlatformMacOS, 10, 15, 0)) {
      posix_spawn_file_actions_addchdir_np(&state.file_actions, directory);
    } else {
      // The child inherits the launching thread's directory; only this
      // thread moves, and only until the spawn has happened.
      if (pthread_chdir_np(directory) != 0) {
        DPLOG(ERROR) << "pthread_chdir_np";
        return Process();
      }
      thread_directory_changed = true;
    }
  }
  std::vector<char*> args = Pointers(argv);
  std::vector<char*> env = Pointers(state.environment);
  pid_t pid = 0;
  // posix_spawnp returns the error number itself, so `result` is what gets logged.
  int result = posix_spawnp(&pid, args[0], &state.file_actions, &state.attr,
                            args.data(), env.data());
  // Passing -1 drops the thread's own directory, putting it back on the process's. This comes
  // before the result is checked, so that a failed spawn does not leave the thread in the child's
  // directory.
  if (thread_directory_changed) {
    pthread_fchdir_np(-1);
  }
  if (result != 0) {
    LOG(ERROR) << "posix_spawnp: " << argv[0] << " failed with " << result;
    return Process();
  }
  return Process(pid);
}

}  // namespace base
