// The maker's server endpoints and keys that start-up hands to the platform.
// They are settings: each comes from the build configuration (CMake cache
// variables of the same name), and no logic depends on their host names.
#ifndef APP_PELVA_ENDPOINTS_H_
#define APP_PELVA_ENDPOINTS_H_

namespace pelva {

// The sync chain's endpoint; its path is "/v2".
inline constexpr char kSyncEndpoint[] = TESSAL_SYNC_ENDPOINT;
// Component-update endpoints; their path is "/extensions".
inline constexpr char kComponentEndpoint[] = TESSAL_COMPONENT_ENDPOINT;
inline constexpr char kComponentDevEndpoint[] = TESSAL_COMPONENT_DEV_ENDPOINT;
// Two Base64 32-byte public keys, comma-joined, against which the platform
// verifies origin-trial tokens.
inline constexpr char kOriginTrialPublicKeys[] = TESSAL_ORIGIN_TRIAL_PUBLIC_KEYS;
// The login service is pointed at a host under the reserved "invalid"
// top-level domain so that it can never be reached.
inline constexpr char kUnreachableLsoUrl[] = "https://no-thanks.invalid";

}  // namespace pelva

#endif  // APP_PELVA_ENDPOINTS_H_
