/*
 * Layers an in-memory store over another profile's store and presents the two as one. The
 * persistent key set picks the layer: listed keys are read from and written to the underlay alone,
 * while other keys are written to the overlay and read from there first, then from the underlay.
 * Change notices from both layers come back through the two LayerObserver members into
 * OnLayerValueChanged(), which passes them on to this store's own observers.
 */
#include "components/prefs/overlay_user_pref_store.h"

#include <algorithm>
#include <utility>

#include "base/check.h"

OverlayUserPrefStore::OverlayUserPrefStore(
    PersistentPrefStore* underlay,
    const std::vector<std::string>& persistent_keys)
    : underlay_(underlay),
      persistent_keys_(persistent_keys.begin(), persistent_keys.end()) {
  CHECK(underlay_);
  underlay_->AddObserver(&underlay_observer_);
  overlay_.AddObserver(&overlay_observer_);
}

OverlayUserPrefStore::~OverlayUserPrefStore() {
  // Both layers hold raw pointers to observers that are members of this object. The underlay lives
  // on after it, so without this detaching it would later call into freed memory.
  overlay_.RemoveObserver(&overlay_observer_);
  underlay_->RemoveObserver(&underlay_observer_);
}

bool OverlayUserPrefStore::IsPersistent(std::string_view key) const {
  return persistent_keys_.contains(key);
}

const base::Value* OverlayUserPrefStore::GetValue(std::string_view key) const {
  if (!IsPersistent(key)) {
    // Only a null overlay result falls through, so a key set here to false or to an empty string
    // still hides the original's value.
    if (const base::Value* value = overlay_.GetValue(key)) {
      return value;
    }
  }
  return underlay_->GetValue(key);
}

void OverlayUserPrefStore::AddObserver(PrefStore::Observer* observer) {
  CHECK(std::find(observers_.begin(), observers_.end(), observer) ==
        observers_.end());
  observers_.push_back(observer);
}

void OverlayUserPrefStore::RemoveObserver(PrefStore::Observer* observer) {
  std::erase(observers_, observer);
}

void OverlayUserPrefStore::SetValue(std::string_view key,
                                    base::Value value,
                                    uint32_t flags) {
  if (IsPersistent(key)) {
    underlay_->SetValue(key, std::move(value), flags);
  } else {
    overlay_.SetValue(key, std::move(value), flags);
  }
}

// Removing a key that is not persistent drops only the overlay's value. If the original holds "a"
// and the overlay "b", GetValue() answers "a" afterwards.
void OverlayUserPrefStore::RemoveValue(std::string_view key, uint32_t flags) {
  if (IsPersistent(key)) {
    underlay_->RemoveValue(key, flags);
  } else {
    overlay_.RemoveValue(key, flags);
  }
}

void OverlayUserPrefStore::SetValueSilently(std::string_view key,
                                            base::Value value,
                                            uint32_t flags) {
  if (IsPersistent(key)) {
    underlay_->SetValueSilently(key, std::move(value), flags);
  } else {
    overlay_.SetValueSilently(key, std::move(value), flags);
  }
}

base::Value* OverlayUserPrefStore::GetMutableValue(std::string_view key) {
  if (IsPersistent(key)) {
    return underlay_->GetMutableValue(key);
  }
  if (base::Value* value = overlay_.GetMutableValue(key)) {
    return value;
  }
  // A change in place starts from the original's value but stays here.
  const base::Value* original = underlay_->GetValue(key);
  if (!original) {
    return nullptr;
  }
  // Silent because the clone equals the value already shown. From here on the key is shadowed,
  // even if the caller changes nothing: later changes by the original are neither returned nor
  // announced.
  overlay_.SetValueSilently(key, original->Clone(), 0);
  return overlay_.GetMutableValue(key);
}

void OverlayUserPrefStore::ReportValueChanged(std::string_view key,
                                              uint32_t flags) {
  if (IsPersistent(key)) {
    underlay_->ReportValueChanged(key, flags);
  } else {
    overlay_.ReportValueChanged(key, flags);
  }
}

PersistentPrefStore::PrefReadError OverlayUserPrefStore::ReadPrefs() {
  // The original profile has read its file already.
  return GetReadError();
}

PersistentPrefStore::PrefReadError OverlayUserPrefStore::GetReadError() const {
  return underlay_->GetReadError();
}

bool OverlayUserPrefStore::ReadOnly() const {
  return false;
}

bool OverlayUserPrefStore::CommitPendingWrite() {
  return underlay_->CommitPendingWrite();
}

void OverlayUserPrefStore::OnLayerValueChanged(std::string_view key,
                                               bool from_underlay) {
  // The original's change of a key this layer shadows is not seen here.
  if (from_underlay && !IsPersistent(key) && overlay_.GetValue(key)) {
    return;
  }
  // Iterates over a copy, since an observer may add or remove observers while it runs, which would
  // invalidate iterators into observers_.
  std::vector<PrefStore::Observer*> observers = observers_;
  for (PrefStore::Observer* observer : observers) {
    observer->OnPrefValueChanged(key);
  }
}
