// The browser session's two secret tokens, from which every per-site
// pseudo-random generator of fingerprinting protection is derived, so that
// perturbed values are stable for one site during one session and differ
// between sites, sessions and profile kinds.
//
//   VremmingSessionTokens tokens;
//   VremmingSessionTokens::Generator gen;
//   if (tokens.MakePseudoRandomGeneratorForUrl(url, /*off_the_record=*/false,
//                                              &gen)) {
//     uint64_t noise = gen();
//   }
//
// The tokens are secrets: they are never stored, logged or shown, and this
// class offers no way to print them.
//
// Threading: immutable after construction; any thread. Generators are plain
// values used by one sequence at a time. Copyable: no.

#ifndef COMPONENTS_PELVA_PALISAR_CORE_BROWSER_VREMMING_SESSION_TOKENS_H_
#define COMPONENTS_PELVA_PALISAR_CORE_BROWSER_VREMMING_SESSION_TOKENS_H_

#include <stdint.h>

#include <array>

#include "absl/random/internal/randen_engine.h"

class GURL;

namespace pelva_palisar {

class VremmingSessionTokens {
 public:
  using Generator = absl::random_internal::randen_engine<uint64_t>;

  // Draws both tokens from the secure random source; a failure of that
  // source stops the process.
  VremmingSessionTokens();
  VremmingSessionTokens(const VremmingSessionTokens&) = delete;
  VremmingSessionTokens& operator=(const VremmingSessionTokens&) = delete;
  ~VremmingSessionTokens();

  // Fixed tokens, for tests that need a known sequence.
  static VremmingSessionTokens CreateForTesting(uint64_t regular_token,
                                                uint64_t off_the_record_token);

  // The generator of the URL's registrable domain (private registries
  // included) for the profile kind. False, with `out` untouched, when the
  // URL has none (an IP address, a bare public suffix, no host).
  bool MakePseudoRandomGeneratorForUrl(const GURL& url,
                                       bool off_the_record,
                                       Generator* out) const;

  // The token a renderer gets: the other profile kind's token, so that no
  // renderer holds the token its own profile's browser-side generators use.
  // `regular_profile` is false for an off-the-record profile and for a
  // renderer without a profile.
  uint64_t GetRendererToken(bool regular_profile) const;

 private:
  VremmingSessionTokens(uint64_t regular_token, uint64_t off_the_record_token);

  // [0]: regular generators, off-the-record renderers; [1]: the reverse.
  std::array<uint64_t, 2> tokens_;
};

}  // namespace pelva_palisar

#endif  // COMPONENTS_PELVA_PALISAR_CORE_BROWSER_VREMMING_SESSION_TOKENS_H_
