// The user layer of an off-the-record profile's preferences: it reads
// through to the original profile's user layer, keeps its own writes in
// memory, and sends the writes of the listed persistent keys to the original
// profile instead, so those are shared and stored.
//
//   auto store = std::make_unique<OverlayUserPrefStore>(
//       original_prefs->user_pref_store(), persistent_keys);
//
// Observers hear every change the layer shows: its own writes, and those of
// the original for keys it does not shadow.
//
// Threading: one sequence. The underlay must outlive the store.

#ifndef STANDIN_COMPONENTS_PREFS_OVERLAY_USER_PREF_STORE_H_
#define STANDIN_COMPONENTS_PREFS_OVERLAY_USER_PREF_STORE_H_

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "components/prefs/in_memory_pref_store.h"
#include "components/prefs/persistent_pref_store.h"

class OverlayUserPrefStore : public PersistentPrefStore {
 public:
  OverlayUserPrefStore(PersistentPrefStore* underlay,
                       const std::vector<std::string>& persistent_keys);
  OverlayUserPrefStore(const OverlayUserPrefStore&) = delete;
  OverlayUserPrefStore& operator=(const OverlayUserPrefStore&) = delete;
  ~OverlayUserPrefStore() override;

  bool IsPersistent(std::string_view key) const;

  // PrefStore:
  const base::Value* GetValue(std::string_view key) const override;
  void AddObserver(PrefStore::Observer* observer) override;
  void RemoveObserver(PrefStore::Observer* observer) override;

  // PersistentPrefStore:
  void SetValue(std::string_view key,
                base::Value value,
                uint32_t flags) override;
  void RemoveValue(std::string_view key, uint32_t flags) override;
  void SetValueSilently(std::string_view key,
                        base::Value value,
                        uint32_t flags) override;
  base::Value* GetMutableValue(std::string_view key) override;
  void ReportValueChanged(std::string_view key, uint32_t flags) override;
  PrefReadError ReadPrefs() override;
  PrefReadError GetReadError() const override;
  bool ReadOnly() const override;
  // Commits the original's store: only the persistent keys reach a file.
  bool CommitPendingWrite() override;


 private:
  class LayerObserver : public PrefStore::Observer {
   public:
    LayerObserver(OverlayUserPrefStore* store, bool is_underlay)
        : store_(store), is_underlay_(is_underlay) {}
    void OnPrefValueChanged(std::string_view key) override {
      store_->OnLayerValueChanged(key, is_underlay_);
    }

   private:
    OverlayUserPrefStore* const store_;
    const bool is_underlay_;
  };

  void OnLayerValueChanged(std::string_view key, bool from_underlay);

  PersistentPrefStore* const underlay_;
  InMemoryPrefStore overlay_;
  const std::set<std::string, std::less<>> persistent_keys_;
  std::vector<PrefStore::Observer*> observers_;
  LayerObserver underlay_observer_{this, /*is_underlay=*/true};
  LayerObserver overlay_observer_{this, /*is_underlay=*/false};
};

#endif  // STANDIN_COMPONENTS_PREFS_OVERLAY_USER_PREF_STORE_H_
