#ifndef STANDIN_COMPONENTS_EMBEDDER_SUPPORT_SWITCHES_H_
#define STANDIN_COMPONENTS_EMBEDDER_SUPPORT_SWITCHES_H_

namespace embedder_support {

// Comma-separated Base64 public keys against which origin-trial tokens verify.
inline constexpr char kOriginTrialPublicKey[] = "origin-trial-public-key";

}  // namespace embedder_support

#endif  // STANDIN_COMPONENTS_EMBEDDER_SUPPORT_SWITCHES_H_
