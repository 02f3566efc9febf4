// IOKit's display services as the display-name lookup of older systems uses
// them: the matching services of a class (a list of display connections,
// each with its information dictionary, which tests set), the iterator over
// them, the information dictionary, and the release of each object. Every
// call is recorded; releases are counted so that a test sees each object
// released once.
//
//   mac::SetDisplayConnectionsForTesting({{{"DisplayVendorID", ...}}});
//
// Threading: set in a test's set-up; read on the UI thread.

#ifndef STANDIN_MAC_IOKIT_IO_DISPLAY_H_
#define STANDIN_MAC_IOKIT_IO_DISPLAY_H_

#include <stdint.h>

#include <optional>
#include <vector>

#include "mac/core_foundation/cf_value.h"

using io_object_t = uint32_t;
using io_iterator_t = io_object_t;
using io_service_t = io_object_t;
using kern_return_t = int;
using mach_port_t = uint32_t;

inline constexpr kern_return_t KERN_SUCCESS = 0;
inline constexpr kern_return_t KERN_FAILURE = 5;
inline constexpr mach_port_t kIOMainPortDefault = 0;
inline constexpr uint32_t kIODisplayOnlyPreferredName = 0x200;

// A matching dictionary for services of `class_name`.
CFDictionary IOServiceMatching(const char* class_name);
kern_return_t IOServiceGetMatchingServices(mach_port_t main_port,
                                           CFDictionary matching,
                                           io_iterator_t* existing);
// 0 at the end.
io_object_t IOIteratorNext(io_iterator_t iterator);
// Nullopt when the service has none.
std::optional<CFDictionary> IODisplayCreateInfoDictionary(io_service_t service,
                                                          uint32_t options);
kern_return_t IOObjectRelease(io_object_t object);

namespace mac {
// The display connections, in the order the iterator gives them; with
// `fail`, IOServiceGetMatchingServices fails.
void SetDisplayConnectionsForTesting(std::vector<CFDictionary> connections,
                                     bool fail = false);
// Objects handed out and not released once (iterators and services).
size_t UnreleasedIOObjectCountForTesting();
}  // namespace mac

#endif  // STANDIN_MAC_IOKIT_IO_DISPLAY_H_
