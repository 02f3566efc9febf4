/*
 * Reads the sorted key vectors of a stored network list in place, giving the entries that share a
 * key as an index range.
 */
#include "components/adblock_engine/storage/network_lists.h"

#include <algorithm>

namespace adblock {

bool NetworkFilterListIsEmpty(const fb::NetworkFilterList& list) {
  return list.token_keys()->size() == 0 && list.domain_keys()->size() == 0;
}

FiledRange FiledUnder(const flatbuffers::Vector<uint32_t>& keys, uint32_t key) {
  const uint32_t* data = keys.data();
  const uint32_t size = keys.size();
  // Keys are stored little-endian, as the host reads them.
  const uint32_t* first = std::lower_bound(data, data + size, key);
  const uint32_t* last = first;
  while (last != data + size && *last == key)
    ++last;
  // In {3, 7, 7}, key 7 gives [1, 3) and the absent 5 gives [1, 1).
  return FiledRange{static_cast<uint32_t>(first - data),
                    static_cast<uint32_t>(last - data)};
}

}  // namespace adblock
