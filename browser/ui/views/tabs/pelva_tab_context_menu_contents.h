// The menu of a right-clicked tab in the system's strips: the system's tab
// menu model, run as a context menu at the click. Its five items of its own
// (reopen closed, bookmark all, mute or unmute, bring all tabs here, close
// duplicates) run through the tab strip's steps for them and show no
// shortcut; bring-all-tabs shows only while another ordinary window of the
// profile is open. Everything goes inert once the menu closed, or when the
// tab left the strip.
//
//   auto contents = std::make_unique<PelvaTabContextMenuContents>(
//       tab, controller, index);
//   contents->RunMenuAt(point, ui::mojom::MenuSourceType::kMouse);
//
// Threading: the UI thread.

#ifndef BROWSER_UI_VIEWS_TABS_PELVA_TAB_CONTEXT_MENU_CONTENTS_H_
#define BROWSER_UI_VIEWS_TABS_PELVA_TAB_CONTEXT_MENU_CONTENTS_H_

#include <memory>

#include "base/memory/raw_ptr.h"
#include "base/memory/weak_ptr.h"
#include "ui/base/models/simple_menu_model.h"
#include "ui/base/mojom/ui_base_types.mojom.h"
#include "ui/gfx/geometry/point.h"
#include "ui/views/controls/menu/menu_runner.h"

class Browser;
class PelvaBrowserTabStripController;
class PelvaTabMenuModel;
class Tab;

class PelvaTabContextMenuContents : public ui::SimpleMenuModel::Delegate {
 public:
  // REQUIRES: `tab_index` is `tab`'s index in `controller`'s model. `tab`
  // and `controller` outlive the contents.
  PelvaTabContextMenuContents(Tab* tab,
                              PelvaBrowserTabStripController* controller,
                              int tab_index);
  PelvaTabContextMenuContents(const PelvaTabContextMenuContents&) = delete;
  PelvaTabContextMenuContents& operator=(const PelvaTabContextMenuContents&) =
      delete;
  // A late closed notice finds nothing.
  ~PelvaTabContextMenuContents() override;

  // At a zero-size rectangle at `point` (screen coordinates), from the top
  // left, on the tab's widget.
  void RunMenuAt(const gfx::Point& point,
                 ui::mojom::MenuSourceType source_type);

  PelvaTabMenuModel* model() const { return model_.get(); }
  views::MenuRunner* menu_runner() const { return menu_runner_.get(); }
  bool menu_closed() const { return menu_closed_; }

  // ui::SimpleMenuModel::Delegate:
  bool GetAcceleratorForCommandId(int command_id,
                                  ui::Accelerator* accelerator) const override;
  bool IsCommandIdEnabled(int command_id) const override;
  bool IsCommandIdVisible(int command_id) const override;
  void ExecuteCommand(int command_id, int event_flags) override;

 private:
  // Whether the menu is open and still about a tab of the strip.
  bool IsValid() const;
  void OnMenuClosed();

  std::unique_ptr<PelvaTabMenuModel> model_;
  std::unique_ptr<views::MenuRunner> menu_runner_;
  const raw_ptr<Tab> tab_;
  const int tab_index_;
  bool menu_closed_ = false;
  const raw_ptr<Browser> browser_;
  const raw_ptr<PelvaBrowserTabStripController> controller_;
  base::WeakPtrFactory<PelvaTabContextMenuContents> weak_factory_{this};
};

#endif  // BROWSER_UI_VIEWS_TABS_PELVA_TAB_CONTEXT_MENU_CONTENTS_H_
