// The system log of Foundation. The format is printf's, with "%@" taking an
// object's description, here a NUL-terminated text (pass `name().c_str()`).
// Each line is written to standard error and recorded as "NSLog(<line>)"
// (mac/os_version.h RecordedCalls); NSLogLines() gives the lines alone.
//
//   NSLog("Tessal: device %@ (registryID %llx)", name.c_str(), id);
//
// Threading: any thread.

#ifndef STANDIN_MAC_FOUNDATION_NS_LOG_H_
#define STANDIN_MAC_FOUNDATION_NS_LOG_H_

#include <string>
#include <vector>

void NSLog(const char* format, ...);

namespace mac {
// The recorded lines since the recorded calls were last cleared.
std::vector<std::string> NSLogLines();
}  // namespace mac

#endif  // STANDIN_MAC_FOUNDATION_NS_LOG_H_
