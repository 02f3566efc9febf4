/*
 * Runs a process from its raw arguments to its exit code. ChromeMain sets up the command line, the
 * bundle overrides and, when asked for, headless mode, then hands control to the content layer and
 * passes its result through MapContentMainResult. Failed headless setup and the two helper
 * launches return before the content layer runs.
 */
#include "app/chrome_main.h"

#include <memory>
#include <string>

#include "app/pelva_main_delegate.h"
#include "base/command_line.h"
#include "base/logging.h"
#include "base/time/time.h"
#include "chrome/app/chrome_main_mac.h"
#include "chrome/browser/headless/headless_mode_util.h"
#include "chrome/common/chrome_result_codes.h"
#include "content/public/app/content_main.h"

int MapContentMainResult(int result) {
  switch (result) {
    case chrome::RESULT_CODE_NORMAL_EXIT_PROCESS_NOTIFIED:
    case chrome::RESULT_CODE_NORMAL_EXIT_UPGRADE_RELAUNCHED:
    case chrome::RESULT_CODE_NORMAL_EXIT_ONE_SHOT_COMMAND:
    case chrome::RESULT_CODE_NORMAL_EXIT_CANCELLED:
      return 0;
    default:
      return result;
  }
}

int ChromeMain(int argc, const char** argv) {
  PelvaMainDelegate delegate(base::TimeTicks::Now());

  content::ContentMainParams params(&delegate);
  params.argc = argc;
  params.argv = argv;
  params.serves_utilities = true;
  base::CommandLine::Init(argc, argv);

  chrome::SetUpBundleOverrides();

  // Declared outside the block so that the handle lives until ContentMain has returned.
  std::unique_ptr<headless::HeadlessModeHandle> headless_mode_handle;
  if (headless::IsHeadlessMode()) {
    // GetArgs leaves out the program name and the switches, so one target passes and two are
    // refused.
    if (base::CommandLine::ForCurrentProcess()->GetArgs().size() > 1) {
      LOG(ERROR) << "Multiple targets are not supported in headless mode.";
      return chrome::RESULT_CODE_BAD_COMMAND_LINE;
    }
    std::string error;
    headless_mode_handle = headless::InitHeadlessMode(&error);
    if (!headless_mode_handle) {
      LOG(ERROR) << error;
      return 1;
    }
  }

  if (chrome::IsAlertsHelperLaunchedViaNotificationAction() ||
      chrome::IsLaunchedByExamKiosk()) {
    return 0;
  }

  return MapContentMainResult(content::ContentMain(std::move(params)));
}
