// One run of the real browser, headless on a user-data directory, for the
// tests that start it: waits for it to exit and reads what it logged. Also
// the installed update components such a directory may hold.
//
//   std::string logged;
//   int code = RunHeadlessBrowser(TESSAL_LAUNCHER_PATH, user_data_dir,
//                                 temp_dir.Append("log"), &logged,
//                                 {"--v=1", "http://a.test/"});

#ifndef BROWSER_TEST_HEADLESS_BROWSER_RUN_H_
#define BROWSER_TEST_HEADLESS_BROWSER_RUN_H_

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <utility>
#include <vector>

#include "base/files/file_path.h"
#include "base/files/file_util.h"

extern char** environ;

// The update components of the filter-list catalog and of the redirect
// resources, and the list the tests' catalogs name.
inline constexpr char kListCatalogComponentId[] =
    "jipadknnfgpgfdohfanjmighofjohobm";
inline constexpr char kResourcesComponentId[] =
    "bmfbmghmhdnbbmnbfloglacfmpdjncmi";
inline constexpr char kTestListComponentId[] =
    "iodkpdagapdfkphljnddpjlldadblomo";

// The exit code, or -1 when the browser did not start or did not exit; its
// standard error goes to `log` and then into `logged`. `extra_args` follow
// the headless and user-data switches.
inline int RunHeadlessBrowser(const std::string& program,
                              const base::FilePath& user_data_dir,
                              const base::FilePath& log,
                              std::string* logged,
                              const std::vector<std::string>& extra_args = {}) {
  const std::string headless = "--headless";
  const std::string dir = "--user-data-dir=" + user_data_dir.value();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 2, log.value().c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::vector<char*> argv = {const_cast<char*>(program.c_str()),
                             const_cast<char*>(headless.c_str()),
                             const_cast<char*>(dir.c_str())};
  for (const std::string& arg : extra_args) {
    argv.push_back(const_cast<char*>(arg.c_str()));
  }
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr,
                                  argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    return -1;
  }
  int status = 0;
  waitpid(pid, &status, 0);
  base::ReadFileToString(log, logged);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Lays out `version` of update component `id` in `user_data_dir` as the
// component updater leaves an installed one: its manifest and `files`
// (name, text). False when a file cannot be written.
inline bool InstallComponentVersion(
    const base::FilePath& user_data_dir,
    const std::string& id,
    const std::string& version,
    const std::vector<std::pair<std::string, std::string>>& files) {
  const base::FilePath dir = user_data_dir.Append(id).Append(version);
  if (!base::CreateDirectory(dir) ||
      !base::WriteFile(dir.Append("manifest.json"),
                       R"({"name": "c", "version": ")" + version + R"("})")) {
    return false;
  }
  for (const auto& [name, text] : files) {
    if (!base::WriteFile(dir.Append(name), text)) {
      return false;
    }
  }
  return true;
}

#endif  // BROWSER_TEST_HEADLESS_BROWSER_RUN_H_
