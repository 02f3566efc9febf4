/*
 * Gives Browser one steps object whose factory methods each build a new object for the window
 * passed in and hand its ownership to the caller.
 */
#include "browser/ui/pelva_browser_window_features.h"

#include <memory>

#include "base/no_destructor.h"
#include "browser/ui/content_settings/pelva_browser_content_setting_bubble_model_delegate.h"
#include "browser/ui/pelva_browser_command_controller.h"
#include "browser/ui/toolbar/pelva_location_bar_model_delegate.h"
#include "chrome/browser/ui/browser.h"

namespace {

class PelvaFeatureSteps : public Browser::FeatureSteps {
 public:
  std::unique_ptr<chrome::BrowserCommandController> CreateCommandController(
      Browser* browser) override {
    // Kept as the concrete type until its states are set, since the return type is the platform's
    // base class. The caller thus never receives a controller without them.
    auto controller = std::make_unique<PelvaBrowserCommandController>(browser);
    controller->InitPelvaCommandState();
    return controller;
  }
  std::unique_ptr<ContentSettingBubbleModelDelegate>
  CreateContentSettingBubbleModelDelegate(Browser* browser) override {
    return std::make_unique<PelvaBrowserContentSettingBubbleModelDelegate>(
        browser);
  }
  std::unique_ptr<LocationBarModelDelegate> CreateLocationBarModelDelegate(
      Browser* browser) override {
    return std::make_unique<PelvaLocationBarModelDelegate>(browser);
  }
};

}  // namespace

void InstallPelvaBrowserWindowFeatures() {
  // Never destroyed, so the pointer Browser keeps stays valid until the process ends. A second
  // call passes the same object.
  static base::NoDestructor<PelvaFeatureSteps> steps;
  Browser::SetFeatureSteps(steps.get());
}
