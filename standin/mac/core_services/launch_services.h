// Launch Services' older calls (every supported system): default handlers
// by bundle identifier and the applications of a bundle identifier (those
// set with mac::SetApplicationURLsForTesting, mac/app_kit/ns_workspace.h).
// Each call is recorded with its arguments; the handler calls answer noErr.
//
//   LSSetDefaultHandlerForURLScheme("http", "org.tessal.Tessal");
//
// Threading: any thread.

#ifndef STANDIN_MAC_CORE_SERVICES_LAUNCH_SERVICES_H_
#define STANDIN_MAC_CORE_SERVICES_LAUNCH_SERVICES_H_

#include <stdint.h>

#include <optional>
#include <string>
#include <vector>

using OSStatus = int32_t;
inline constexpr OSStatus noErr = 0;

enum : uint32_t {
  kLSRolesViewer = 0x00000002,
};

OSStatus LSSetDefaultHandlerForURLScheme(const std::string& scheme,
                                         const std::string& bundle_identifier);
OSStatus LSSetDefaultRoleHandlerForContentType(
    const std::string& content_type,
    uint32_t role,
    const std::string& bundle_identifier);
// Null (no array) when no application has the identifier.
std::optional<std::vector<std::string>> LSCopyApplicationURLsForBundleIdentifier(
    const std::string& bundle_identifier);

#endif  // STANDIN_MAC_CORE_SERVICES_LAUNCH_SERVICES_H_
