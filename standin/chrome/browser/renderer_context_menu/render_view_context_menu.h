// The page's context menu: the platform builds its items for the place the
// menu was opened on, and a subclass of the embedder adds its own after
// (InitMenu). Which items the platform builds is given at construction (the
// stand-in does not reproduce the platform's item rules), in order.
//
//   PelvaRenderViewContextMenu menu(params, {IDC_COPYIMAGE, ...});
//   menu.Init();
//   menu.menu_model().GetIndexOfCommandId(IDC_X);
//
// Not copyable (the model's delegate is the menu). Threading: the UI
// thread.

#ifndef STANDIN_CHROME_BROWSER_RENDERER_CONTEXT_MENU_RENDER_VIEW_CONTEXT_MENU_H_
#define STANDIN_CHROME_BROWSER_RENDERER_CONTEXT_MENU_RENDER_VIEW_CONTEXT_MENU_H_

#include <vector>

#include "content/public/browser/context_menu_params.h"
#include "content/public/browser/global_routing_id.h"
#include "ui/base/models/simple_menu_model.h"

namespace content {
class BrowserContext;
class RenderFrameHost;
class WebContents;
}  // namespace content

// Which groups of items the place supports.
class ContextMenuContentType {
 public:
  enum ItemGroup {
    ITEM_GROUP_CUSTOM,
    ITEM_GROUP_PAGE,
    ITEM_GROUP_FRAME,
    ITEM_GROUP_LINK,
    ITEM_GROUP_SMART_SELECTION,
    ITEM_GROUP_MEDIA_IMAGE,
  };

  explicit ContextMenuContentType(const content::ContextMenuParams& params)
      : params_(params) {}
  bool SupportsGroup(int group) const;

 private:
  const content::ContextMenuParams params_;
};

class RenderViewContextMenu : public ui::SimpleMenuModel::Delegate {
 public:
  RenderViewContextMenu(const content::ContextMenuParams& params,
                        std::vector<int> platform_command_ids);
  RenderViewContextMenu(const RenderViewContextMenu&) = delete;
  RenderViewContextMenu& operator=(const RenderViewContextMenu&) = delete;
  // The menu of a page's frame: it knows the tab, its browser context and
  // the frame by its ids (the frame may be gone when a command runs).
  RenderViewContextMenu(content::RenderFrameHost& render_frame_host,
                        const content::ContextMenuParams& params,
                        std::vector<int> platform_command_ids);
  ~RenderViewContextMenu() override;

  void Init() { InitMenu(); }

  ui::SimpleMenuModel& menu_model() { return menu_model_; }
  const content::ContextMenuParams& params() const { return params_; }
  const ContextMenuContentType& content_type() const { return content_type_; }

  // ui::SimpleMenuModel::Delegate: the platform's commands are not stood
  // in, only kept in order (platform_executed_commands()).
  void ExecuteCommand(int command_id, int event_flags) override;
  const std::vector<int>& platform_executed_commands() const {
    return platform_executed_commands_;
  }

 protected:
  // Adds the platform's items.
  virtual void InitMenu();

  // The menu's frame, found again by its ids; null once it is gone (or for
  // a menu made without one).
  content::RenderFrameHost* GetRenderFrameHost() const;

  ui::SimpleMenuModel menu_model_;
  // Null for a menu made without a frame. Not owned: the tab outlives its
  // menu.
  content::WebContents* const source_web_contents_ = nullptr;
  content::BrowserContext* const browser_context_ = nullptr;

 private:
  const content::ContextMenuParams params_;
  const ContextMenuContentType content_type_;
  const std::vector<int> platform_command_ids_;
  const content::GlobalRenderFrameHostId render_frame_id_;
  std::vector<int> platform_executed_commands_;
};

#endif  // STANDIN_CHROME_BROWSER_RENDERER_CONTEXT_MENU_RENDER_VIEW_CONTEXT_MENU_H_
