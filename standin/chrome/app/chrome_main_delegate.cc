/*
 * Runs the process's start-up and exit steps: path registration, resource bundle, profile lock and
 * browser client. The path provider has to be registered before PostEarlyInitialization looks up
 * the user data directory. Child processes load the bundle in PreSandboxStartup, the browser
 * process only after it holds the lock. An empty optional means the step has no result code to
 * report.
 */
#include "chrome/app/chrome_main_delegate.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "base/command_line.h"
#include "base/files/file_path.h"
#include "base/files/file_util.h"
#include "base/logging.h"
#include "base/path_service.h"
#include "chrome/browser/chrome_content_browser_client.h"
#include "chrome/common/chrome_paths.h"
#include "chrome/common/chrome_result_codes.h"
#include "components/startup_metric_utils/browser/startup_metric_utils.h"
#include "content/public/common/content_switches.h"
#include "ui/base/resource/resource_bundle.h"

namespace {

// The file's presence means nothing by itself; the flock held on it marks the profile as in use.
constexpr char kSingletonLockName[] = "SingletonLock";

}  // namespace

ChromeMainDelegate::ChromeMainDelegate(base::TimeTicks exe_entry_point_ticks)
    : exe_entry_point_ticks_(exe_entry_point_ticks) {
  // Start-up steps are measured from the executable's entry.
  if (!exe_entry_point_ticks_.is_null()) {
    startup_metric_utils::GetBrowser().RecordApplicationStartTime(
        exe_entry_point_ticks_);
  }
}

ChromeMainDelegate::~ChromeMainDelegate() {
  // The lock lasts as long as this object keeps the descriptor open; a negative value means there
  // is none to close.
  if (profile_lock_fd_ >= 0) {
    close(profile_lock_fd_);
  }
}

std::optional<int> ChromeMainDelegate::BasicStartupComplete() {
  chrome::RegisterPathProvider();
  return std::nullopt;
}

void ChromeMainDelegate::PreSandboxStartup() {
  const std::string process_type =
      base::CommandLine::ForCurrentProcess()->GetSwitchValueASCII(
          switches::kProcessType);
  // Child processes get the bundle here; the browser process gets it once its
  // locale is known, in PostEarlyInitialization.
  if (!process_type.empty() && !ui::ResourceBundle::HasSharedInstance()) {
    ui::ResourceBundle::InitSharedInstanceWithLocale(std::string());
  }
}

void ChromeMainDelegate::SandboxInitialized(const std::string& process_type) {}

std::optional<int> ChromeMainDelegate::PostEarlyInitialization(
    InvokedIn invoked_in) {
  // Only the browser process takes the profile lock.
  if (!std::holds_alternative<InvokedInBrowserProcess>(invoked_in)) {
    return std::nullopt;
  }
  base::FilePath user_data_dir;
  // Failing to find or create the directory returns the same code as a busy profile; the log
  // message tells them apart.
  if (!base::PathService::Get(chrome::DIR_USER_DATA, &user_data_dir) ||
      !base::CreateDirectory(user_data_dir)) {
    LOG(ERROR) << "Cannot create the user data directory "
               << user_data_dir.value();
    return chrome::RESULT_CODE_PROFILE_IN_USE;
  }
  // One browser process per profile.
  const base::FilePath lock_path = user_data_dir.Append(kSingletonLockName);
  // O_CLOEXEC keeps programs started later from inheriting the descriptor, which would hold the
  // lock after this process ends.
  profile_lock_fd_ =
      open(lock_path.value().c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  // LOCK_NB makes a second browser process fail at once instead of waiting. If open() failed,
  // flock() is skipped.
  if (profile_lock_fd_ < 0 || flock(profile_lock_fd_, LOCK_EX | LOCK_NB) != 0) {
    LOG(ERROR) << "The profile in " << user_data_dir.value()
               << " is in use by another browser process";
    return chrome::RESULT_CODE_PROFILE_IN_USE;
  }

  if (!ui::ResourceBundle::HasSharedInstance()) {
    ui::ResourceBundle::InitSharedInstanceWithLocale(std::string());
  }
  return std::nullopt;
}

void ChromeMainDelegate::ProcessExiting(const std::string& process_type) {
  // Exit can come before any bundle was made, for example when the lock was refused.
  if (ui::ResourceBundle::HasSharedInstance()) {
    ui::ResourceBundle::CleanupSharedInstance();
  }
}

content::ContentBrowserClient* ChromeMainDelegate::CreateContentBrowserClient() {
  // Made on the first call; later calls return the same client, which this object owns.
  if (!chrome_content_browser_client_) {
    chrome_content_browser_client_ =
        std::make_unique<ChromeContentBrowserClient>();
  }
  return chrome_content_browser_client_.get();
}
