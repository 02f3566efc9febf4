#include "components/pelva_palisar/core/browser/vremming_session_tokens.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <cstring>
#include <string>

#include "base/check.h"
#include "base/rand_util.h"
#include "net/base/registry_controlled_domains/registry_controlled_domain.h"
#include "url/gurl.h"

namespace pelva_palisar {
namespace {

uint64_t DrawToken() {
  uint64_t token;
  base::RandBytes(&token, sizeof(token));
  return token;
}

}  // namespace

VremmingSessionTokens::VremmingSessionTokens()
    : VremmingSessionTokens(DrawToken(), DrawToken()) {}

VremmingSessionTokens::VremmingSessionTokens(uint64_t regular_token,
                                             uint64_t off_the_record_token)
    : tokens_{regular_token, off_the_record_token} {}

VremmingSessionTokens::~VremmingSessionTokens() = default;

// static
VremmingSessionTokens VremmingSessionTokens::CreateForTesting(
    uint64_t regular_token,
    uint64_t off_the_record_token) {
  return VremmingSessionTokens(regular_token, off_the_record_token);
}

bool VremmingSessionTokens::MakePseudoRandomGeneratorForUrl(
    const GURL& url,
    bool off_the_record,
    Generator* out) const {
  std::string domain = net::registry_controlled_domains::GetDomainAndRegistry(
      url, net::registry_controlled_domains::INCLUDE_PRIVATE_REGISTRIES);
  if (domain.empty()) {
    return false;
  }
  // The key is the token's bytes in the machine's order (little-endian on
  // every platform we ship).
  const uint64_t token = tokens_[off_the_record ? 1 : 0];
  uint8_t key[sizeof(token)];
  std::memcpy(key, &token, sizeof(token));

  uint8_t digest[EVP_MAX_MD_SIZE];
  unsigned int digest_length = 0;
  CHECK(HMAC(EVP_sha256(), key, sizeof(key),
             reinterpret_cast<const uint8_t*>(domain.data()), domain.size(),
             digest, &digest_length));
  CHECK_EQ(digest_length, 32u);

  uint64_t seed;
  std::memcpy(&seed, digest, sizeof(seed));
  // Seeding from one value zeroes the capacity words, fills the rest with the
  // seed and starts at the end of the state, so the first draw permutes.
  out->seed(seed);
  return true;
}

uint64_t VremmingSessionTokens::GetRendererToken(bool regular_profile) const {
  return tokens_[regular_profile ? 1 : 0];
}

}  // namespace pelva_palisar
