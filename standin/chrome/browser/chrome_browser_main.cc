/*
 * Drives the browser from early start-up to tear-down, one method for each stage the main runner
 * calls. Most stages pass straight to the extra parts; the others also build up state in a fixed
 * order: startup data, then the browser process, then the profile, then the headless page.
 * Tear-down releases these in reverse, and the profile pointer is borrowed from the browser
 * process, so it is cleared when that goes. Two stages can refuse to continue by returning a kill
 * code: an unusable data directory and a profile that does not load.
 */
#include "chrome/browser/chrome_browser_main.h"

#include <utility>

#include "base/check.h"
#include "base/files/file_util.h"
#include "base/logging.h"
#include "chrome/browser/browser_process_impl.h"
#include "chrome/browser/chrome_browser_main_extra_parts.h"
#include "chrome/browser/first_run/first_run.h"
#include "chrome/browser/headless/headless_page_load.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/profiles/profile_manager.h"
#include "chrome/browser/sessions/chrome_session_navigation_driver.h"
#include "chrome/browser/startup_data.h"
#include "chrome/browser/translate/translate_service.h"
#include "components/prefs/pref_service.h"
#include "content/public/common/result_codes.h"

ChromeBrowserMainParts::ChromeBrowserMainParts(
    bool is_integration_test,
    std::unique_ptr<StartupData> startup_data)
    : startup_data_(std::move(startup_data)) {
  CHECK(startup_data_);
}

ChromeBrowserMainParts::~ChromeBrowserMainParts() {
  // Extra parts go first: they may point at the browser process.
  extra_parts_.clear();
  browser_process_.reset();
}

// Calls through a member pointer, so each part's override runs. A part must not call AddParts()
// from a stage: growing the vector would invalidate this loop.
void ChromeBrowserMainParts::RunExtraParts(
    void (ChromeBrowserMainExtraParts::*stage)()) {
  for (auto& part : extra_parts_) {
    (part.get()->*stage)();
  }
}

// A part added after start-up has begun misses the stages already run.
void ChromeBrowserMainParts::AddParts(
    std::unique_ptr<ChromeBrowserMainExtraParts> parts) {
  extra_parts_.push_back(std::move(parts));
}

int ChromeBrowserMainParts::PreEarlyInitialization() {
  // The extra parts run before the data directory is ensured and before the browser process
  // exists, so local_state() is still null for them here.
  RunExtraParts(&ChromeBrowserMainExtraParts::PreEarlyInitialization);
  // A directory that already exists counts as success. On failure the browser process is never
  // made, which is why the tear-down stages check it for null.
  if (!base::CreateDirectory(startup_data_->user_data_dir())) {
    LOG(ERROR) << "Cannot use the user data directory "
               << startup_data_->user_data_dir();
    return content::RESULT_CODE_KILLED;
  }
  startup_data_->CreateLocalState();
  browser_process_ = BrowserProcessImpl::Create(startup_data_.get());
  return content::RESULT_CODE_NORMAL_EXIT;
}

void ChromeBrowserMainParts::PostEarlyInitialization() {
  RunExtraParts(&ChromeBrowserMainExtraParts::PostEarlyInitialization);
}

void ChromeBrowserMainParts::PreCreateMainMessageLoop() {
  RunExtraParts(&ChromeBrowserMainExtraParts::PreCreateMainMessageLoop);
}

void ChromeBrowserMainParts::PostCreateMainMessageLoop() {
  RunExtraParts(&ChromeBrowserMainExtraParts::PostCreateMainMessageLoop);
}

int ChromeBrowserMainParts::PreCreateThreads() {
  // Init() comes before the extra parts' step, so they meet an initialized browser process.
  browser_process_->Init();
  // Restored tabs go through the browser's driver, not the content layer's.
  sessions::SessionNavigationDriver::SetInstance(
      ChromeSessionNavigationDriver::GetInstance());
  RunExtraParts(&ChromeBrowserMainExtraParts::PreCreateThreads);
  return content::RESULT_CODE_NORMAL_EXIT;
}

void ChromeBrowserMainParts::PostCreateThreads() {
  RunExtraParts(&ChromeBrowserMainExtraParts::PostCreateThreads);
}

int ChromeBrowserMainParts::PreMainMessageLoopRun() {
  browser_process_->PreMainMessageLoopRun();
  TranslateService::Initialize();
  // Must precede the profile load below: the extra parts create the keyed-service factories here,
  // and a profile's services come from factories that exist by then.
  PreProfileInit();
  profile_ = browser_process_->profile_manager()->GetLastUsedProfile();
  // Leaving here keeps a null profile from reaching PostProfileInit() and the extra parts.
  if (!profile_) {
    LOG(ERROR) << "Cannot load the profile";
    return content::RESULT_CODE_KILLED;
  }
  PostProfileInit(profile_, /*is_initial_profile=*/true);
  PreBrowserStart();
  PostBrowserStart();
  RunExtraParts(&ChromeBrowserMainExtraParts::PreMainMessageLoopRun);
  // Later runs are not the first; the parts above still saw this one as it.
  if (first_run::IsChromeFirstRun() && !first_run::CreateSentinel()) {
    // A failed write does not stop start-up; it is only logged, and the stage still returns the
    // normal code.
    LOG(ERROR) << "Cannot write the first-run sentinel";
  }
  return content::RESULT_CODE_NORMAL_EXIT;
}

void ChromeBrowserMainParts::RunMainMessageLoop() {
  // Start-up's own work (the installed components read, the services they
  // feed built) settles first, so the page meets the browser as it will be.
  content::BrowserMainParts::RunMainMessageLoop();
  headless_page_load_ =
      headless::HeadlessPageLoad::MaybeCreate(profile_, browser_client_);
  // Without a target page the first loop was the whole run, and GetResultCode() keeps its initial
  // 0.
  if (!headless_page_load_) {
    return;
  }
  // The page's result is kept for GetResultCode(); the loop then runs again to finish the work
  // that loading the page queued.
  result_code_ = headless_page_load_->Run();
  content::BrowserMainParts::RunMainMessageLoop();
}

content::WebContents* ChromeBrowserMainParts::headless_tab() const {
  return headless_page_load_ ? headless_page_load_->tab() : nullptr;
}

void ChromeBrowserMainParts::PreProfileInit() {
  RunExtraParts(&ChromeBrowserMainExtraParts::PreProfileInit);
}

// Has its own loop because RunExtraParts() takes only stages without arguments.
void ChromeBrowserMainParts::PostProfileInit(Profile* profile,
                                             bool is_initial_profile) {
  for (auto& part : extra_parts_) {
    part->PostProfileInit(profile, is_initial_profile);
  }
}

void ChromeBrowserMainParts::PreBrowserStart() {
  RunExtraParts(&ChromeBrowserMainExtraParts::PreBrowserStart);
}

void ChromeBrowserMainParts::PostBrowserStart() {
  RunExtraParts(&ChromeBrowserMainExtraParts::PostBrowserStart);
}

void ChromeBrowserMainParts::PreShutdown() {}

void ChromeBrowserMainParts::PostMainMessageLoopRun() {
  // The tab goes while its profile still lives.
  headless_page_load_.reset();
  // The extra parts take this step while the browser process and the profile are still alive;
  // StartTearDown() below ends the profile.
  RunExtraParts(&ChromeBrowserMainExtraParts::PostMainMessageLoopRun);
  TranslateService::Shutdown();
  // Null if early initialization failed, when there is nothing to tear down.
  if (browser_process_) {
    browser_process_->StartTearDown();
  }
  // The profile ended with the tear-down.
  profile_ = nullptr;
}

// Does nothing without a browser process, so a second call, or one after a failed early stage, is
// harmless.
void ChromeBrowserMainParts::PostDestroyThreads() {
  if (!browser_process_) {
    return;
  }
  // The browser process takes its last step while the extra parts still exist; they are then
  // destroyed before it.
  browser_process_->PostDestroyThreads();
  profile_ = nullptr;
  // Extra parts may point at the browser process: they go with it.
  extra_parts_.clear();
  browser_process_.reset();
}

// The preferences belong to the browser process, so callers must not keep the pointer past
// PostDestroyThreads().
PrefService* ChromeBrowserMainParts::local_state() const {
  return browser_process_ ? browser_process_->local_state() : nullptr;
}

PrefService* ChromeBrowserMainParts::profile_prefs() const {
  return profile_ ? profile_->GetPrefs() : nullptr;
}

const base::FilePath& ChromeBrowserMainParts::user_data_dir() const {
  return startup_data_->user_data_dir();
}
