// Test double of the device-info data type: a device list the test edits,
// a local entry it sets, and deletions it answers when it likes.
// Threading: the UI thread.

#ifndef STANDIN_COMPONENTS_SYNC_DEVICE_INFO_FAKE_DEVICE_INFO_SYNC_SERVICE_H_
#define STANDIN_COMPONENTS_SYNC_DEVICE_INFO_FAKE_DEVICE_INFO_SYNC_SERVICE_H_

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/observer_list.h"
#include "components/sync_device_info/device_info_sync_service.h"

namespace syncer {

// Keeps the devices in a plain vector and notifies observers synchronously, inside SetDevices()
// and DeleteDeviceInfo(). A test can therefore look at the state between a deletion and its
// callback.
class FakeDeviceInfoTracker : public DeviceInfoTracker {
 public:
  void AddObserver(Observer* observer) override {
    observers_.AddObserver(observer);
  }
  void RemoveObserver(Observer* observer) override {
    observers_.RemoveObserver(observer);
  }
  // Returns copies in the order given to SetDevices(), so later edits do not reach a list already
  // handed out.
  std::vector<std::unique_ptr<DeviceInfo>> GetAllDeviceInfo() const override {
    std::vector<std::unique_ptr<DeviceInfo>> all;
    for (const DeviceInfo& device : devices_) {
      all.push_back(std::make_unique<DeviceInfo>(device));
    }
    return all;
  }
  std::vector<std::unique_ptr<DeviceInfo>> GetAllPelvaDeviceInfo()
      const override {
    std::vector<std::unique_ptr<DeviceInfo>> all = GetAllDeviceInfo();
    // Sorts to keep the order the tracker interface promises: devices set as "b", "a" come back as
    // "a", "b".
    std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) {
      return a->guid() < b->guid();
    });
    return all;
  }
  // Removes the entry and keeps the callback until RunDeleteCallbacks().
  void DeleteDeviceInfo(const std::string& guid,
                        base::OnceClosure callback) override {
    // Recorded even when no device has this GUID; observers are notified in that case too.
    deleted_.push_back(guid);
    std::erase_if(devices_, [&](const DeviceInfo& device) {
      return device.guid() == guid;
    });
    delete_callbacks_.push_back(std::move(callback));
    Notify();
  }

  void SetDevices(std::vector<DeviceInfo> devices) {
    devices_ = std::move(devices);
    Notify();
  }
  void RunDeleteCallbacks() {
    // Moves the list out first, so a callback that calls DeleteDeviceInfo() adds to the emptied
    // member and not to the vector being walked; the new callback waits for the next run.
    auto callbacks = std::move(delete_callbacks_);
    for (auto& callback : callbacks) {
      std::move(callback).Run();
    }
  }
  const std::vector<std::string>& deleted() const { return deleted_; }
  bool HasObservers() const { return !observers_.empty(); }

 private:
  void Notify() {
    for (Observer& observer : observers_) {
      observer.OnDeviceInfoChange();
    }
  }

  std::vector<DeviceInfo> devices_;
  std::vector<std::string> deleted_;
  std::vector<base::OnceClosure> delete_callbacks_;
  base::ObserverList<Observer> observers_;
};

// Returns null until SetLocal() is given a device, and again after std::nullopt. The pointer leads
// into local_, so it must not be kept across a SetLocal() that clears the entry.
class FakeLocalDeviceInfoProvider : public LocalDeviceInfoProvider {
 public:
  const DeviceInfo* GetLocalDeviceInfo() const override {
    return local_ ? &*local_ : nullptr;
  }
  void SetLocal(std::optional<DeviceInfo> local) { local_ = std::move(local); }

 private:
  std::optional<DeviceInfo> local_;
};

// Owns both fakes by value; the typed accessors and the interface getters return the same objects,
// so a test's edits show up in code that uses the interface.
class FakeDeviceInfoSyncService : public DeviceInfoSyncService {
 public:
  LocalDeviceInfoProvider* GetLocalDeviceInfoProvider() override {
    return &local_provider_;
  }
  DeviceInfoTracker* GetDeviceInfoTracker() override { return &tracker_; }
  DataTypeControllerDelegate* GetControllerDelegate() override {
    return nullptr;
  }

  FakeDeviceInfoTracker* fake_tracker() { return &tracker_; }
  FakeLocalDeviceInfoProvider* fake_local_provider() {
    return &local_provider_;
  }

 private:
  FakeDeviceInfoTracker tracker_;
  FakeLocalDeviceInfoProvider local_provider_;
};

}  // namespace syncer

#endif  // STANDIN_COMPONENTS_SYNC_DEVICE_INFO_FAKE_DEVICE_INFO_SYNC_SERVICE_H_
