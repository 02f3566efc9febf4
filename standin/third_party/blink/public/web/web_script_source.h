// A script text to run in a frame.
#ifndef THIRD_PARTY_BLINK_PUBLIC_WEB_WEB_SCRIPT_SOURCE_H_
#define THIRD_PARTY_BLINK_PUBLIC_WEB_WEB_SCRIPT_SOURCE_H_

#include <string>
#include <utility>

namespace blink {

struct WebScriptSource {
  explicit WebScriptSource(std::string code) : code(std::move(code)) {}
  std::string code;
};

// Whether running a script may keep the page out of the back-forward cache.
enum class BackForwardCacheAware { kAllow, kPossiblyDisallow };

}  // namespace blink

#endif  // THIRD_PARTY_BLINK_PUBLIC_WEB_WEB_SCRIPT_SOURCE_H_
