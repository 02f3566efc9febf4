// Which of a profile's extensions are pinned to the toolbar, and which the
// administrator pinned (the user cannot unpin those). One per profile.
//
//   ToolbarActionsModel* model = ToolbarActionsModel::Get(profile);
//   model->IsActionPinned(id);
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_TOOLBAR_TOOLBAR_ACTIONS_MODEL_H_
#define STANDIN_CHROME_BROWSER_UI_TOOLBAR_TOOLBAR_ACTIONS_MODEL_H_

#include <memory>
#include <set>
#include <string>

#include "base/supports_user_data.h"
#include "content/public/browser/browser_context.h"

class ToolbarActionsModel : public base::SupportsUserData::Data {
 public:
  // Made on first use; lives as long as `context`.
  static ToolbarActionsModel* Get(content::BrowserContext* context) {
    static const char kKey = 0;
    auto* model = static_cast<ToolbarActionsModel*>(context->GetUserData(&kKey));
    if (!model) {
      auto owned = std::make_unique<ToolbarActionsModel>();
      model = owned.get();
      context->SetUserData(&kKey, std::move(owned));
    }
    return model;
  }

  bool IsActionPinned(const std::string& id) const {
    return pinned_.contains(id);
  }
  bool IsActionForcePinned(const std::string& id) const {
    return force_pinned_.contains(id);
  }
  void SetActionPinned(const std::string& id, bool pinned) {
    pinned ? void(pinned_.insert(id)) : void(pinned_.erase(id));
  }
  void SetActionForcePinned(const std::string& id, bool pinned) {
    pinned ? void(force_pinned_.insert(id)) : void(force_pinned_.erase(id));
  }

 private:
  std::set<std::string> pinned_;
  std::set<std::string> force_pinned_;
};

#endif  // STANDIN_CHROME_BROWSER_UI_TOOLBAR_TOOLBAR_ACTIONS_MODEL_H_
