// Exit codes of the browser layer, beyond the content layer's.
#ifndef STANDIN_CHROME_COMMON_CHROME_RESULT_CODES_H_
#define STANDIN_CHROME_COMMON_CHROME_RESULT_CODES_H_

#include "content/public/common/result_codes.h"

namespace chrome {

enum ResultCode {
  RESULT_CODE_CHROME_START = content::RESULT_CODE_LAST_CODE,
  // A command line that the browser cannot act on.
  RESULT_CODE_BAD_COMMAND_LINE = 13,
  // The profile is held by a browser process that could not be reached.
  RESULT_CODE_PROFILE_IN_USE = 21,
  // The following end the browser process early and normally.
  // The request was handed to the browser that already runs.
  RESULT_CODE_NORMAL_EXIT_PROCESS_NOTIFIED = 24,
  // The browser relaunched itself after an update.
  RESULT_CODE_NORMAL_EXIT_UPGRADE_RELAUNCHED = 35,
  // A one-shot command (such as packing an extension) completed.
  RESULT_CODE_NORMAL_EXIT_ONE_SHOT_COMMAND = 36,
  // The user declined to go on at a start-up prompt.
  RESULT_CODE_NORMAL_EXIT_CANCELLED = 38,
};

}  // namespace chrome

#endif  // STANDIN_CHROME_COMMON_CHROME_RESULT_CODES_H_
