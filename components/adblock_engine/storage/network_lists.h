// The stored network lists: which of the eight lists a rule is filed in, and
// how a list's two sorted multimaps (token key -> rules, domain key -> rules)
// are read in place. The builder writes them (builder/network_filter_list.h);
// the matcher reads them.
//
//   const fb::NetworkFilterList& list = storage.list(NetworkListId::kFilters);
//   FiledRange range = FiledUnder(*list.token_keys(), key);
//
// Pure functions of the stored buffer; safe on any thread that may read it.

#ifndef COMPONENTS_ADBLOCK_ENGINE_STORAGE_NETWORK_LISTS_H_
#define COMPONENTS_ADBLOCK_ENGINE_STORAGE_NETWORK_LISTS_H_

#include <cstddef>
#include <cstdint>

#include "components/adblock_engine/storage/rule_storage_generated.h"

namespace adblock {

enum class NetworkListId : uint8_t {
  kCsp = 0,
  kExceptions = 1,
  kImportant = 2,
  kRedirect = 3,
  kRemoveparam = 4,
  kFilters = 5,
  kGenerichide = 6,
  kTagged = 7,
};
inline constexpr size_t kNetworkListCount = 8;

// Source list or line of a rule that records none.
inline constexpr uint32_t kNoSource = 0xFFFFFFFF;
// The stored mask that is left out of a rule's table.
inline constexpr uint32_t kDefaultStoredMask = 0x20331FFF;

bool NetworkFilterListIsEmpty(const fb::NetworkFilterList& list);

// The rules filed under `key`, in stored order: [begin, end) of the map's
// vectors.
struct FiledRange {
  uint32_t begin = 0;
  uint32_t end = 0;
};
FiledRange FiledUnder(const flatbuffers::Vector<uint32_t>& keys, uint32_t key);

inline uint32_t StoredMask(const fb::StoredRule& rule) {
  return rule.mask();
}

}  // namespace adblock

#endif  // COMPONENTS_ADBLOCK_ENGINE_STORAGE_NETWORK_LISTS_H_
