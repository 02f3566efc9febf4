// The view at the trailing end of the system's location bars that holds the
// system's own action buttons: a thin separator, then the Palisar button.
// The bar makes it after its own start-up, appends it as its last child,
// runs Init() once and Update() whenever it updates for a tab.
//
//   auto* actions = bar->AddChildView(
//       std::make_unique<PelvaActionsContainer>(browser, profile));
//   actions->Init();
//   actions->Update();
//
// `browser` outlives the container. Threading: the UI thread.

#ifndef BROWSER_UI_VIEWS_PELVA_ACTIONS_PELVA_ACTIONS_CONTAINER_H_
#define BROWSER_UI_VIEWS_PELVA_ACTIONS_PELVA_ACTIONS_CONTAINER_H_

#include "base/memory/weak_ptr.h"
#include "third_party/skia/include/core/SkColor.h"
#include "ui/gfx/geometry/size.h"
#include "ui/views/view.h"

class Browser;
class PelvaPalisarActionView;
class Profile;

class PelvaActionsContainer : public views::View {
  VIEWS_METADATA_DECLARED_IN(
      "PelvaActionsContainer",
      "pelva/browser/ui/views/pelva_actions/pelva_actions_container",
      views::View)

 public:
  static constexpr SkColor kSeparatorColor =
      SkColorSetARGB(0xFF, 0xB2, 0xB5, 0xB7);
  static constexpr gfx::Size kSeparatorSize{7, 16};
  static constexpr int kSeparatorSideInset = 3;
  static constexpr gfx::Size kPalisarButtonSize{34, 28};

  // The profile is not kept.
  PelvaActionsContainer(Browser* browser, Profile* profile);
  PelvaActionsContainer(const PelvaActionsContainer&) = delete;
  PelvaActionsContainer& operator=(const PelvaActionsContainer&) = delete;
  ~PelvaActionsContainer() override;

  // REQUIRES: run once, after the container joined its bar.
  void Init();
  // Redraws the Palisar button, shows the container exactly when the button
  // is there and visible and nothing asks it hidden, and lays it out.
  void Update();
  // Keeps the container hidden while `should_hide`; then as Update().
  void SetShouldHide(bool should_hide);

  Browser* browser() const { return browser_; }
  bool initialized() const { return initialized_; }
  // Null before Init().
  PelvaPalisarActionView* palisar_action_view() const {
    return palisar_action_view_;
  }

 private:
  bool should_hide_ = false;
  Browser* const browser_;
  PelvaPalisarActionView* palisar_action_view_ = nullptr;
  bool initialized_ = false;
  base::WeakPtrFactory<PelvaActionsContainer> weak_ptr_factory_{this};
};

#endif  // BROWSER_UI_VIEWS_PELVA_ACTIONS_PELVA_ACTIONS_CONTAINER_H_
