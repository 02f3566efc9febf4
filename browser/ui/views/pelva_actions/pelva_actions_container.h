// The view at the trailing end of the system's location bars that holds the
// system's own action buttons. The bar makes it after its own start-up,
// appends it as its last child and runs Init() once.
//
//   auto* actions = bar->AddChildView(
//       std::make_unique<PelvaActionsContainer>(browser, profile));
//   actions->Init();
//
// `browser` outlives the container. Threading: the UI thread.

#ifndef BROWSER_UI_VIEWS_PELVA_ACTIONS_PELVA_ACTIONS_CONTAINER_H_
#define BROWSER_UI_VIEWS_PELVA_ACTIONS_PELVA_ACTIONS_CONTAINER_H_

#include "ui/views/view.h"

class Browser;
class Profile;

class PelvaActionsContainer : public views::View {
  VIEWS_METADATA_DECLARED_IN(
      "PelvaActionsContainer",
      "pelva/browser/ui/views/pelva_actions/pelva_actions_container",
      views::View)

 public:
  // The profile is not kept.
  PelvaActionsContainer(Browser* browser, Profile* profile);
  PelvaActionsContainer(const PelvaActionsContainer&) = delete;
  PelvaActionsContainer& operator=(const PelvaActionsContainer&) = delete;
  ~PelvaActionsContainer() override;

  // REQUIRES: run once, after the container joined its bar.
  void Init();

  Browser* browser() const { return browser_; }
  bool initialized() const { return initialized_; }

 private:
  Browser* const browser_;
  bool initialized_ = false;
};

#endif  // BROWSER_UI_VIEWS_PELVA_ACTIONS_PELVA_ACTIONS_CONTAINER_H_
