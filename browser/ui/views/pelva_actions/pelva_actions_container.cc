/*
 * Builds a centred row of a separator and the Palisar button, and decides when that row is seen.
 * Init() creates the children once; after that each change of state runs through Update(), which
 * refreshes the icon, works out the visibility and lays out. SetShouldHide() only stores its flag
 * and leaves the rest to Update().
 */
#include "browser/ui/views/pelva_actions/pelva_actions_container.h"

#include <memory>

#include "base/check.h"
#include "browser/ui/views/pelva_actions/pelva_palisar_action_view.h"
#include "browser/ui/views/rounded_separator.h"
#include "ui/views/border.h"
#include "ui/views/controls/highlight_path_generator.h"
#include "ui/views/layout/box_layout.h"
#include "ui/views/view_class_properties.h"

namespace {

// The Palisar button's own rounded rectangle as its highlight.
class PalisarHighlightPathGenerator : public views::HighlightPathGenerator {
 public:
  explicit PalisarHighlightPathGenerator(PelvaPalisarActionView* button)
      : button_(button) {}

  // Ignores `view` and asks the button each time, so the highlight follows the button's current
  // shape.
  SkPath GetHighlightPath(const views::View* view) override {
    return button_->GetHighlightPath();
  }

 private:
  // Owns the generator.
  PelvaPalisarActionView* const button_;
};

}  // namespace

PelvaActionsContainer::PelvaActionsContainer(Browser* browser, Profile* profile)
    : browser_(browser) {}

PelvaActionsContainer::~PelvaActionsContainer() = default;

void PelvaActionsContainer::Init() {
  // A second run would add another separator and button.
  CHECK(!initialized_);
  CHECK(parent());
  initialized_ = true;

  auto* layout = SetLayoutManager(std::make_unique<views::BoxLayout>(
      views::BoxLayout::Orientation::kHorizontal));
  // Spare width is split between both ends: at 61 wide, the 41 of content starts at 10.
  layout->set_main_axis_alignment(views::BoxLayout::MainAxisAlignment::kCenter);
  layout->set_cross_axis_alignment(
      views::BoxLayout::CrossAxisAlignment::kCenter);

  auto separator = std::make_unique<RoundedSeparator>();
  separator->SetColor(kSeparatorColor);
  separator->SetPreferredSize(kSeparatorSize);
  // The insets take 6 of the separator's 7 pixels of width, leaving 1 between them.
  separator->SetBorder(views::CreateEmptyBorder(
      gfx::Insets::TLBR(0, kSeparatorSideInset, 0, kSeparatorSideInset)));
  AddChildView(std::move(separator));

  // The view tree owns the button; the member only points at it.
  palisar_action_view_ =
      AddChildView(std::make_unique<PelvaPalisarActionView>(browser_));
  palisar_action_view_->SetPreferredSize(kPalisarButtonSize);
  palisar_action_view_->RefreshIcon();
  palisar_action_view_->SetProperty(
      views::kHighlightPathGeneratorKey,
      std::make_unique<PalisarHighlightPathGenerator>(palisar_action_view_));
}

void PelvaActionsContainer::Update() {
  if (palisar_action_view_) {
    palisar_action_view_->RefreshIcon();
  }
  // Before Init() the pointer is null, so the container hides itself.
  SetVisible(palisar_action_view_ && palisar_action_view_->GetVisible() &&
             !should_hide_);
  LayoutImmediately();
}

void PelvaActionsContainer::SetShouldHide(bool should_hide) {
  should_hide_ = should_hide;
  Update();
}
