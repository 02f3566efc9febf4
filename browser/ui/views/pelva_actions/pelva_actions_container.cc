#include "browser/ui/views/pelva_actions/pelva_actions_container.h"

#include "base/check.h"

PelvaActionsContainer::PelvaActionsContainer(Browser* browser, Profile* profile)
    : browser_(browser) {}

PelvaActionsContainer::~PelvaActionsContainer() = default;

void PelvaActionsContainer::Init() {
  CHECK(!initialized_);
  CHECK(parent());
  initialized_ = true;
}
