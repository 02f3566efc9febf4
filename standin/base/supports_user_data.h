// Lets other components attach owned data to an object under a key of their
// own (the address of a static in their file), without the object knowing
// their types.
//
//   static const char kKey[] = "PelvaTabData";
//   contents->SetUserData(kKey, std::make_unique<TabData>());
//   auto* data = static_cast<TabData*>(contents->GetUserData(kKey));
//
// The data dies with the object, or when replaced or removed; while the map is
// being torn down, lookups find nothing, so a dying Data cannot reach a
// half-destroyed sibling. Threading: used on one sequence (checked).

#ifndef BASE_SUPPORTS_USER_DATA_H_
#define BASE_SUPPORTS_USER_DATA_H_

#include <map>
#include <memory>

#include "base/sequence_checker.h"

namespace base {

class SupportsUserData {
 public:
  class Data {
   public:
    virtual ~Data() = default;
    // A copy for CloneDataFrom(); null (the default) means "not copied".
    virtual std::unique_ptr<Data> Clone();
  };

  SupportsUserData();
  SupportsUserData(SupportsUserData&&);
  SupportsUserData& operator=(SupportsUserData&&);
  SupportsUserData(const SupportsUserData&) = delete;
  SupportsUserData& operator=(const SupportsUserData&) = delete;

  // Null when no data is stored under `key`.
  Data* GetUserData(const void* key) const;
  // Replaces (and destroys) what `key` held; a null `data` removes it.
  void SetUserData(const void* key, std::unique_ptr<Data> data);
  void RemoveUserData(const void* key);
  // Hands the data under `key` to the caller; null when there is none.
  std::unique_ptr<Data> TakeUserData(const void* key);

  // Adds a Clone() of each of `other`'s data that can be cloned.
  void CloneDataFrom(const SupportsUserData& other);

  // Lets the object move to another sequence.
  void DetachFromSequence();

 protected:
  virtual ~SupportsUserData();

  // Destroys all data now, for owners whose data must go before their own
  // members do.
  void ClearAllUserData();

 private:
  std::map<const void*, std::unique_ptr<Data>> user_data_;
  SEQUENCE_CHECKER(sequence_checker_);
};

}  // namespace base

#endif  // BASE_SUPPORTS_USER_DATA_H_
