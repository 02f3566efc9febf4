// A component updater for tests that records the components registered and
// the on-demand updates asked, and expects each update in the foreground
// with no callback (how the Widevine opt-in asks for the module).
//
//   RecordingUpdateService cus;
//   EnableWidevineCdm(&local_state, &cus);  // cus.registered: the module
//
// Threading: the test's thread.

#ifndef BROWSER_WIDEVINE_RECORDING_UPDATE_SERVICE_H_
#define BROWSER_WIDEVINE_RECORDING_UPDATE_SERVICE_H_

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "components/component_updater/component_updater_service.h"

class RecordingUpdateService : public component_updater::ComponentUpdateService,
                               public component_updater::OnDemandUpdater {
 public:
  void AddObserver(Observer*) override {}
  void RemoveObserver(Observer*) override {}
  bool RegisterComponent(
      const component_updater::ComponentRegistration& component) override {
    registered.push_back(component.app_id);
    return true;
  }
  bool UnregisterComponent(const std::string&) override { return false; }
  std::vector<std::string> GetComponentIDs() const override {
    return registered;
  }
  std::optional<component_updater::ComponentRegistration> GetComponent(
      const std::string&) const override {
    return std::nullopt;
  }
  OnDemandUpdater& GetOnDemandUpdater() override { return *this; }
  void OnDemandUpdate(const std::vector<std::string>&,
                      Priority,
                      component_updater::Callback) override {}
  void OnDemandUpdate(const std::string& id,
                      Priority priority,
                      component_updater::Callback callback) override {
    EXPECT_EQ(priority, Priority::FOREGROUND);
    EXPECT_TRUE(callback.is_null());
    updated.push_back(id);
  }

  std::vector<std::string> registered;
  std::vector<std::string> updated;
};

#endif  // BROWSER_WIDEVINE_RECORDING_UPDATE_SERVICE_H_
