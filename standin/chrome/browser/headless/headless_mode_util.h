// The browser's headless mode: no windows, one optional target page, and the
// process ends when it has nothing left to do.
#ifndef STANDIN_CHROME_BROWSER_HEADLESS_HEADLESS_MODE_UTIL_H_
#define STANDIN_CHROME_BROWSER_HEADLESS_HEADLESS_MODE_UTIL_H_

#include <memory>
#include <string>

namespace headless {

// True when the "headless" switch is present.
bool IsHeadlessMode();

// Keeps headless mode set up while it lives.
class HeadlessModeHandle {
 public:
  HeadlessModeHandle();
  HeadlessModeHandle(const HeadlessModeHandle&) = delete;
  HeadlessModeHandle& operator=(const HeadlessModeHandle&) = delete;
  ~HeadlessModeHandle();
};

// Sets headless mode up: the user-data directory given on the command line
// must exist or be creatable. On failure returns null and sets `error`.
std::unique_ptr<HeadlessModeHandle> InitHeadlessMode(std::string* error);

}  // namespace headless

#endif  // STANDIN_CHROME_BROWSER_HEADLESS_HEADLESS_MODE_UTIL_H_
