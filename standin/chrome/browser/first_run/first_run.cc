/*
 * Decides whether this is a first run from two switches and a marker file in the user-data
 * directory. The three public functions find the marker through GetSentinelPath(), so they agree
 * on its place. Once CreateSentinel() succeeds, IsChromeFirstRun() answers false unless the run is
 * forced.
 */
#include "chrome/browser/first_run/first_run.h"

#include "base/command_line.h"
#include "base/files/file.h"
#include "base/files/file_path.h"
#include "base/files/file_util.h"
#include "base/path_service.h"
#include "chrome/common/chrome_paths.h"
#include "chrome/common/chrome_switches.h"

namespace first_run {

namespace {

bool GetSentinelPath(base::FilePath* path) {
  base::FilePath user_data_dir;
  if (!base::PathService::Get(chrome::DIR_USER_DATA, &user_data_dir)) {
    return false;
  }
  *path = user_data_dir.Append(kSentinelFile);
  return true;
}

}  // namespace

bool IsChromeFirstRun() {
  const base::CommandLine& command_line =
      *base::CommandLine::ForCurrentProcess();
  // Tested first, so it wins when both switches are given.
  if (command_line.HasSwitch(switches::kForceFirstRun)) {
    return true;
  }
  if (command_line.HasSwitch(switches::kNoFirstRun)) {
    return false;
  }
  base::FilePath sentinel;
  // If the user-data directory is unknown the answer is false, the same as when the marker exists.
  return GetSentinelPath(&sentinel) && !base::PathExists(sentinel);
}

bool CreateSentinel() {
  base::FilePath sentinel;
  // Only the file's presence and creation time are used here, never its content.
  return GetSentinelPath(&sentinel) && base::WriteFile(sentinel, "");
}

base::Time GetFirstRunSentinelCreationTime() {
  base::FilePath sentinel;
  base::File::Info info;
  if (!GetSentinelPath(&sentinel) || !base::GetFileInfo(sentinel, &info)) {
    return base::Time();
  }
  return info.creation_time;
}

}  // namespace first_run
