/*
 * Converts between a public-key hash and the 32-letter component id. The id carries only 16 of the
 * hash's bytes, so going to an id and back loses the second half.
 */
#include "components/update_client/crx_component.h"

#include "base/check_op.h"

namespace update_client {

CrxComponent::CrxComponent() = default;
CrxComponent::CrxComponent(const CrxComponent&) = default;
CrxComponent& CrxComponent::operator=(const CrxComponent&) = default;
CrxComponent::~CrxComponent() = default;

std::string GetCrxIdFromPublicKeyHash(const std::vector<uint8_t>& hash) {
  constexpr size_t kIdBytes = 16;
  if (hash.size() < kIdBytes) {
    return std::string();
  }
  std::string id;
  id.reserve(kIdBytes * 2);
  for (size_t i = 0; i < kIdBytes; ++i) {
    // The high nibble goes first: byte 0x2f gives 'c' (2) and then 'p' (15).
    id.push_back(static_cast<char>('a' + (hash[i] >> 4)));
    id.push_back(static_cast<char>('a' + (hash[i] & 0xf)));
  }
  return id;
}

std::vector<uint8_t> GetPublicKeyHashPrefixFromCrxId(std::string_view id) {
  CHECK_EQ(id.size(), 32u);
  std::vector<uint8_t> hash(32, 0);
  for (size_t i = 0; i < 16; ++i) {
    // "cp" gives (2 << 4) | 15 = 0x2f again. The CHECK covers the length alone; the letter range
    // is the caller's duty.
    hash[i] =
        static_cast<uint8_t>(((id[2 * i] - 'a') << 4) | (id[2 * i + 1] - 'a'));
  }
  return hash;
}

}  // namespace update_client
