// The types a user picks in the sync settings, as a small set.
// Threading: plain values.

#ifndef STANDIN_COMPONENTS_SYNC_BASE_USER_SELECTABLE_TYPE_H_
#define STANDIN_COMPONENTS_SYNC_BASE_USER_SELECTABLE_TYPE_H_

#include <stdint.h>

#include <initializer_list>

#include "components/sync/base/data_type.h"

namespace syncer {

// In the platform's order: each type's number is its bit in a set.
enum class UserSelectableType {
  kBookmarks = 0,
  kPreferences = 1,
  kPasswords = 2,
  kAutofill = 3,
  kThemes = 4,
  kHistory = 5,
  kExtensions = 6,
  kApps = 7,
  kReadingList = 8,
  kTabs = 9,
  kSavedTabGroups = 10,
  kPayments = 11,
  kProductComparison = 12,
  kCookies = 13,
  kLastType = kCookies,
};

class UserSelectableTypeSet {
 public:
  constexpr UserSelectableTypeSet() = default;
  constexpr UserSelectableTypeSet(
      std::initializer_list<UserSelectableType> types) {
    for (UserSelectableType type : types) {
      Put(type);
    }
  }

  static constexpr UserSelectableTypeSet All() {
    UserSelectableTypeSet set;
    set.bits_ = (uint32_t{1} << (static_cast<int>(
                                     UserSelectableType::kLastType) +
                                 1)) -
                1;
    return set;
  }

  constexpr void Put(UserSelectableType type) {
    bits_ |= uint32_t{1} << static_cast<int>(type);
  }
  constexpr bool Has(UserSelectableType type) const {
    return (bits_ >> static_cast<int>(type)) & 1u;
  }
  constexpr bool empty() const { return bits_ == 0; }
  // The set as bits, bit n for the type numbered n.
  constexpr uint32_t bits() const { return bits_; }

  friend constexpr bool operator==(UserSelectableTypeSet,
                                   UserSelectableTypeSet) = default;

 private:
  uint32_t bits_ = 0;
};

// The data types a user's choice stands for.
constexpr DataTypeSet UserSelectableTypeToDataTypes(
    UserSelectableTypeSet selected) {
  DataTypeSet types;
  if (selected.Has(UserSelectableType::kBookmarks)) {
    types.Put(BOOKMARKS);
  }
  if (selected.Has(UserSelectableType::kHistory)) {
    types.Put(HISTORY);
  }
  if (selected.Has(UserSelectableType::kTabs)) {
    types.Put(SESSIONS);
  }
  return types;
}

}  // namespace syncer

#endif  // STANDIN_COMPONENTS_SYNC_BASE_USER_SELECTABLE_TYPE_H_
