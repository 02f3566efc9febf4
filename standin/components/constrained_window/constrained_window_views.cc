#include "components/constrained_window/constrained_window_views.h"

#include <utility>

#include "base/check.h"
#include "content/public/browser/web_contents.h"
#include "content/public/browser/web_contents_user_data.h"
#include "ui/views/window/dialog_delegate.h"

namespace constrained_window {
namespace {

// The dialogs a tab shows, destroyed with the tab.
class TabModalDialogs : public content::WebContentsUserData<TabModalDialogs> {
 public:
  ~TabModalDialogs() override = default;

  views::DialogDelegateView* Add(
      std::unique_ptr<views::DialogDelegateView> dialog) {
    dialogs_.push_back(std::move(dialog));
    return dialogs_.back().get();
  }
  std::vector<views::DialogDelegateView*> dialogs() const {
    std::vector<views::DialogDelegateView*> result;
    for (const auto& dialog : dialogs_) {
      result.push_back(dialog.get());
    }
    return result;
  }

 private:
  friend class content::WebContentsUserData<TabModalDialogs>;
  explicit TabModalDialogs(content::WebContents* contents)
      : content::WebContentsUserData<TabModalDialogs>(*contents) {}

  std::vector<std::unique_ptr<views::DialogDelegateView>> dialogs_;

  WEB_CONTENTS_USER_DATA_KEY_DECL();
};

WEB_CONTENTS_USER_DATA_KEY_IMPL(TabModalDialogs);

}  // namespace

views::DialogDelegateView* ShowWebModalDialogViews(
    std::unique_ptr<views::DialogDelegateView> dialog,
    content::WebContents* initiator_web_contents) {
  CHECK(dialog);
  CHECK(initiator_web_contents);
  TabModalDialogs::CreateForWebContents(initiator_web_contents);
  return TabModalDialogs::FromWebContents(initiator_web_contents)
      ->Add(std::move(dialog));
}

std::vector<views::DialogDelegateView*> GetWebModalDialogsForTesting(
    content::WebContents* contents) {
  const TabModalDialogs* dialogs = TabModalDialogs::FromWebContents(contents);
  return dialogs ? dialogs->dialogs() : std::vector<views::DialogDelegateView*>();
}

}  // namespace constrained_window
