// Shows a window's profile menu from its avatar button, one menu at a time:
// the show routine's menu (ProfileMenuViewBase::ShowBubble, so the
// embedder's factory has its say) in a bubble anchored to the button. The
// coordinator forgets a menu once it starts closing, however it closes, and
// closes a menu still shown when it goes itself.
//
//   ProfileMenuCoordinator coordinator(avatar_button, browser);
//   coordinator.Show();
//   coordinator.IsShowing();  // true
//   coordinator.Hide();
//
// `anchor_button` and `browser` outlive the coordinator. Threading: the UI
// thread.

#ifndef STANDIN_CHROME_BROWSER_UI_VIEWS_PROFILES_PROFILE_MENU_COORDINATOR_H_
#define STANDIN_CHROME_BROWSER_UI_VIEWS_PROFILES_PROFILE_MENU_COORDINATOR_H_

#include "base/scoped_observation.h"
#include "ui/views/widget/widget.h"
#include "ui/views/widget/widget_observer.h"

class Browser;
class ProfileMenuViewBase;

namespace views {
class View;
}

class ProfileMenuCoordinator : public views::WidgetObserver {
 public:
  ProfileMenuCoordinator(views::View* anchor_button, Browser* browser);
  ProfileMenuCoordinator(const ProfileMenuCoordinator&) = delete;
  ProfileMenuCoordinator& operator=(const ProfileMenuCoordinator&) = delete;
  ~ProfileMenuCoordinator() override;

  // Shows the menu; nothing while one is shown.
  void Show();
  // Closes the menu shown, if any.
  void Hide();
  bool IsShowing() const { return widget_ != nullptr; }
  // Null unless a menu is shown.
  ProfileMenuViewBase* GetProfileMenuViewBaseForTesting() const;
  views::Widget* widget_for_testing() const { return widget_; }

  // views::WidgetObserver:
  void OnWidgetClosing(views::Widget* widget) override;
  void OnWidgetDestroying(views::Widget* widget) override;

 private:
  void Forget();

  views::View* const anchor_button_;
  Browser* const browser_;
  views::Widget* widget_ = nullptr;
  base::ScopedObservation<views::Widget, views::WidgetObserver>
      widget_observation_{this};
};

#endif  // STANDIN_CHROME_BROWSER_UI_VIEWS_PROFILES_PROFILE_MENU_COORDINATOR_H_
