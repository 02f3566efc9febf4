/*
 * Puts dialogs in windows of their own, tied to a browser window or to a tab. A browser-modal
 * dialog depends on its parent widget for closing. A tab-modal one has no parent, so a list
 * attached to the tab tracks its widget: it observes the widget, drops it when it is destroyed,
 * and closes what is left when the tab goes.
 */
#include "components/constrained_window/constrained_window_views.h"

#include <algorithm>
#include <utility>

#include "base/check.h"
#include "content/public/browser/web_contents.h"
#include "content/public/browser/web_contents_user_data.h"
#include "ui/views/widget/widget.h"
#include "ui/views/widget/widget_observer.h"
#include "ui/views/window/dialog_delegate.h"

namespace constrained_window {
namespace {

// The dialog windows a tab shows; closed with the tab.
class TabModalDialogs : public content::WebContentsUserData<TabModalDialogs>,
                        public views::WidgetObserver {
 public:
  ~TabModalDialogs() override {
    // Closing a window removes it from the list.
    while (!widgets_.empty()) {
      // CloseNow() destroys the widget before returning, which runs OnWidgetDestroying() and
      // shortens the list. With the asynchronous Close() the list would not shrink and the loop
      // would not end. Reading back() afresh avoids iterators that the erasure invalidates.
      widgets_.back()->CloseNow();
    }
  }

  views::Widget* Add(views::Widget* widget) {
    widget->AddObserver(this);
    widgets_.push_back(widget);
    return widget;
  }
  std::vector<views::DialogDelegateView*> dialogs() const {
    std::vector<views::DialogDelegateView*> result;
    for (views::Widget* widget : widgets_) {
      // The cast is unchecked. It relies on the listed widgets having been built from a
      // DialogDelegateView, as ShowWebModalDialogViews() does.
      result.push_back(
          static_cast<views::DialogDelegateView*>(widget->GetContentsView()));
    }
    return result;
  }

  // views::WidgetObserver:
  void OnWidgetDestroying(views::Widget* widget) override {
    widget->RemoveObserver(this);
    // Keeps dialogs() and the destructor from reaching a widget that is gone.
    std::erase(widgets_, widget);
  }

 private:
  friend class content::WebContentsUserData<TabModalDialogs>;
  explicit TabModalDialogs(content::WebContents* contents)
      : content::WebContentsUserData<TabModalDialogs>(*contents) {}

  // Not owned; oldest first, because Add() appends.
  std::vector<views::Widget*> widgets_;

  WEB_CONTENTS_USER_DATA_KEY_DECL();
};

WEB_CONTENTS_USER_DATA_KEY_IMPL(TabModalDialogs);

}  // namespace

views::Widget* CreateBrowserModalDialogViews(
    std::unique_ptr<views::DialogDelegateView> dialog,
    gfx::NativeWindow parent) {
  // The window takes the view over below, which a view already placed under another parent could
  // not allow.
  CHECK(dialog && !dialog->parent());
  views::Widget::InitParams params =
      views::DialogDelegate::GetDialogWidgetInitParams(dialog.release(),
                                                       nullptr, parent);
  params.name = kConstrainedWindowWidgetName;
  return new views::Widget(std::move(params));
}

views::Widget* ShowWebModalDialogViews(
    std::unique_ptr<views::DialogDelegateView> dialog,
    content::WebContents* initiator_web_contents) {
  CHECK(dialog);
  CHECK(initiator_web_contents);
  // Does nothing if the tab already has a list, so later dialogs join the earlier ones.
  TabModalDialogs::CreateForWebContents(initiator_web_contents);
  views::Widget* widget = views::DialogDelegate::CreateDialogWidget(
      std::move(dialog), nullptr, nullptr);
  widget->Show();
  return TabModalDialogs::FromWebContents(initiator_web_contents)->Add(widget);
}

std::vector<views::DialogDelegateView*> GetWebModalDialogsForTesting(
    content::WebContents* contents) {
  // Looks the list up without creating it: a tab that never showed a dialog gives an empty vector.
  const TabModalDialogs* dialogs = TabModalDialogs::FromWebContents(contents);
  return dialogs ? dialogs->dialogs()
                 : std::vector<views::DialogDelegateView*>();
}

}  // namespace constrained_window
