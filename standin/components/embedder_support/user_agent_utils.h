// The browser's user agent and its client hints, as the platform builds
// them from the program's version and the running system.
//
//   std::string ua = embedder_support::GetUserAgent();
//   blink::UserAgentMetadata hints =
//       embedder_support::GetUserAgentMetadata(/*only_low_entropy_ch=*/false);
//
// An embedder may change every record the builder answers with one hook,
// installed at start-up (SetUserAgentMetadataHook).
//
// Threading: the UI thread; the hook is set before any caller asks.

#ifndef STANDIN_COMPONENTS_EMBEDDER_SUPPORT_USER_AGENT_UTILS_H_
#define STANDIN_COMPONENTS_EMBEDDER_SUPPORT_USER_AGENT_UTILS_H_

#include <string>

#include "third_party/blink/public/common/user_agent/user_agent_metadata.h"

namespace embedder_support {

// Replaces the user agent; its value is used as given when valid.
inline constexpr char kUserAgent[] = "user-agent";

// The text under "user-agent" on the browser's command line when it may be
// sent as a header value; else empty.
std::string GetUserAgentFromCommandLine();

// The command line's user agent when valid, else the platform's reduced one:
// "Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/537.36 (KHTML,
// like Gecko) Chrome/<major>.0.0.0 Safari/537.36", the major version being
// the program's.
std::string GetUserAgent();

// The brands of `version` (its major number as text in the major form) with
// one greased brand before them.
blink::UserAgentBrandList GenerateBrandVersionList(
    int major_version,
    const std::string& full_version,
    blink::UserAgentBrandVersionType output_version_type);

// Fills the record from the program's version and the running system,
// version numbers as "%d.%d.%d"; with `only_low_entropy_ch` only the brand
// list, the platform and the mobile flag. Then the embedder's hook, if any.
blink::UserAgentMetadata GetUserAgentMetadata(bool only_low_entropy_ch = false);

using UserAgentMetadataHook = void (*)(bool only_low_entropy_ch,
                                       blink::UserAgentMetadata* metadata);
void SetUserAgentMetadataHook(UserAgentMetadataHook hook);

}  // namespace embedder_support

#endif  // STANDIN_COMPONENTS_EMBEDDER_SUPPORT_USER_AGENT_UTILS_H_
