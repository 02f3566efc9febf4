// The platform's sync data types and sets of them. A set is a 64-bit mask
// indexed by the type's number; `All()` is every bit a type can take.
//
//   DataTypeSet types = {BOOKMARKS, DEVICE_INFO};
//   if (types.Has(BOOKMARKS)) { ... }
//
// Threading: plain values.

#ifndef STANDIN_COMPONENTS_SYNC_BASE_DATA_TYPE_H_
#define STANDIN_COMPONENTS_SYNC_BASE_DATA_TYPE_H_

#include <stdint.h>

#include <initializer_list>

namespace syncer {

enum DataType {
  UNSPECIFIED = 0,
  BOOKMARKS = 1,
  HISTORY = 2,
  DEVICE_INFO = 3,
  NIGORI = 4,
  // Open windows and tabs of each device.
  SESSIONS = 5,
};

inline constexpr int kDataTypeBits = 63;

// The type's name in logs.
constexpr const char* DataTypeToDebugString(DataType type) {
  switch (type) {
    case UNSPECIFIED:
      return "Unspecified";
    case BOOKMARKS:
      return "Bookmarks";
    case HISTORY:
      return "History";
    case DEVICE_INFO:
      return "Device Info";
    case NIGORI:
      return "Encryption Keys";
    case SESSIONS:
      return "Sessions";
  }
  return "Unknown";
}

class DataTypeSet {
 public:
  constexpr DataTypeSet() = default;
  constexpr DataTypeSet(std::initializer_list<DataType> types) {
    for (DataType type : types) {
      Put(type);
    }
  }

  static constexpr DataTypeSet All() {
    DataTypeSet set;
    set.bits_ = (uint64_t{1} << kDataTypeBits) - 1;
    return set;
  }

  constexpr void Put(DataType type) { bits_ |= uint64_t{1} << type; }
  constexpr void Remove(DataType type) { bits_ &= ~(uint64_t{1} << type); }
  constexpr bool Has(DataType type) const {
    return (bits_ >> type) & uint64_t{1};
  }
  constexpr bool empty() const { return bits_ == 0; }
  constexpr uint64_t bits() const { return bits_; }

  friend constexpr bool operator==(DataTypeSet, DataTypeSet) = default;

 private:
  uint64_t bits_ = 0;
};

}  // namespace syncer

#endif  // STANDIN_COMPONENTS_SYNC_BASE_DATA_TYPE_H_
