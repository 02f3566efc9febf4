/*
 * Runs the server script as a child process and reads back what it logged. Start() puts the
 * child's standard output on a pipe and takes the port from the first line; Stop() ends and reaps
 * the child. A nonzero pid_ marks a running child. The log sits in the temporary directory, which
 * Stop() leaves alone, so Requests() works before and after it.
 */
#include "browser/net/test/site_server.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "base/files/file_util.h"

extern char** environ;

namespace pelva::test {
namespace {

base::FilePath LogPath(const base::ScopedTempDir& dir) {
  return dir.GetPath().AppendASCII("requests.log");
}

}  // namespace

SiteServer::SiteServer() = default;

SiteServer::~SiteServer() {
  Stop();
}

bool SiteServer::Start(const base::FilePath& dir) {
  if (pid_ || !temp_dir_.CreateUniqueTempDir()) {
    return false;
  }
  int out[2];
  if (pipe(out) != 0) {
    return false;
  }
  const std::string script =
      std::string(TESSAL_SOURCE_DIR) + "/tools/serve-site";
  const std::string log = "--log=" + LogPath(temp_dir_).value();
  std::vector<char*> argv = {const_cast<char*>("python3"),
                             const_cast<char*>(script.c_str()),
                             const_cast<char*>(log.c_str()),
                             const_cast<char*>(dir.value().c_str()), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addclose(&actions, out[1]);
  pid_t pid = 0;
  const int rv =
      posix_spawnp(&pid, "python3", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent's copy of the write end must go first, or the read loop below would never see end
  // of file when the child exits early.
  close(out[1]);
  if (rv != 0) {
    close(out[0]);
    return false;
  }
  pid_ = pid;
  // The first line is "port N"; an early exit ends it with nothing.
  std::string line;
  char c;
  while (read(out[0], &c, 1) == 1 && c != '\n') {
    line += c;
  }
  close(out[0]);
  // "port 8080" gives 8080, read from offset 5. Text without digits gives 0 and is refused, and
  // Stop() then reaps the child.
  if (!line.starts_with("port ") ||
      (port_ = std::atoi(line.c_str() + 5)) <= 0) {
    Stop();
    return false;
  }
  return true;
}

void SiteServer::Stop() {
  if (!pid_) {
    return;
  }
  kill(pid_, SIGTERM);
  int status = 0;
  // A signal can interrupt the wait, so it is retried; otherwise the child could be left unreaped.
  while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
  }
  pid_ = 0;
}

std::vector<ServedRequest> SiteServer::Requests() const {
  std::vector<ServedRequest> requests;
  std::string text;
  if (!temp_dir_.IsValid() ||
      !base::ReadFileToString(LogPath(temp_dir_), &text)) {
    return requests;
  }
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    ServedRequest request;
    // Fields split at white space, so a short line leaves its last fields empty.
    fields >> request.method >> request.host >> request.target >> request.kind;
    requests.push_back(std::move(request));
  }
  return requests;
}

}  // namespace pelva::test
