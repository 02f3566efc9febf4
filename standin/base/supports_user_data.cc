#include "base/supports_user_data.h"

#include <utility>

namespace base {

std::unique_ptr<SupportsUserData::Data> SupportsUserData::Data::Clone() {
  return nullptr;
}

SupportsUserData::SupportsUserData() {
  // Objects are often made on one sequence and used on another.
  DETACH_FROM_SEQUENCE(sequence_checker_);
}

SupportsUserData::SupportsUserData(SupportsUserData&&) = default;
SupportsUserData& SupportsUserData::operator=(SupportsUserData&&) = default;

SupportsUserData::~SupportsUserData() {
  if (!user_data_.empty()) {
    DCHECK_CALLED_ON_VALID_SEQUENCE(sequence_checker_);
  }
  ClearAllUserData();
}

SupportsUserData::Data* SupportsUserData::GetUserData(const void* key) const {
  DCHECK_CALLED_ON_VALID_SEQUENCE(sequence_checker_);
  auto it = user_data_.find(key);
  return it == user_data_.end() ? nullptr : it->second.get();
}

void SupportsUserData::SetUserData(const void* key,
                                   std::unique_ptr<Data> data) {
  DCHECK_CALLED_ON_VALID_SEQUENCE(sequence_checker_);
  if (!data) {
    RemoveUserData(key);
    return;
  }
  // The old data dies after the map holds the new one, so its destructor
  // sees a consistent map.
  std::unique_ptr<Data> old = std::exchange(user_data_[key], std::move(data));
}

void SupportsUserData::RemoveUserData(const void* key) {
  std::unique_ptr<Data> removed = TakeUserData(key);
}

std::unique_ptr<SupportsUserData::Data> SupportsUserData::TakeUserData(
    const void* key) {
  DCHECK_CALLED_ON_VALID_SEQUENCE(sequence_checker_);
  auto it = user_data_.find(key);
  if (it == user_data_.end()) {
    return nullptr;
  }
  std::unique_ptr<Data> data = std::move(it->second);
  user_data_.erase(it);
  return data;
}

void SupportsUserData::CloneDataFrom(const SupportsUserData& other) {
  DCHECK_CALLED_ON_VALID_SEQUENCE(sequence_checker_);
  for (const auto& [key, data] : other.user_data_) {
    if (std::unique_ptr<Data> copy = data->Clone()) {
      SetUserData(key, std::move(copy));
    }
  }
}

void SupportsUserData::DetachFromSequence() {
  DETACH_FROM_SEQUENCE(sequence_checker_);
}

void SupportsUserData::ClearAllUserData() {
  std::map<const void*, std::unique_ptr<Data>> doomed;
  doomed.swap(user_data_);
  // Data destroyed here may look up or set user data; the map is empty then
  // and anything set is cleared by the next round.
  while (!doomed.empty()) {
    doomed.clear();
    doomed.swap(user_data_);
  }
}

}  // namespace base
