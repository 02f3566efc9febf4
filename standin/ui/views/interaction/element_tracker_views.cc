/*
 * Finds the drawn views that carry an element identifier and reports them to the element tracker
 * as hidden, under the context of their top-level widget. Collecting and notifying are separate
 * steps, with the context passed in, because a view that has left its widget no longer leads to
 * that context.
 */
#include "ui/views/interaction/element_tracker_views.h"

#include "ui/views/view.h"
#include "ui/views/view_class_properties.h"
#include "ui/views/widget/widget.h"

namespace views {
namespace {

void Collect(View* view, std::vector<View*>* out) {
  // A hidden view hides its whole subtree, so the walk stops here even if a child is itself set
  // visible.
  if (!view->GetVisible()) {
    return;
  }
  if (view->GetProperty(kElementIdentifierKey)) {
    out->push_back(view);
  }
  for (const auto& child : view->children()) {
    Collect(child.get(), out);
  }
}

}  // namespace

TrackedElementViews::TrackedElementViews(View* view,
                                         ui::ElementIdentifier identifier,
                                         ui::ElementContext context)
    : ui::TrackedElement(identifier, context), view_(view) {}

TrackedElementViews::~TrackedElementViews() = default;

// static
ui::ElementContext ElementTrackerViews::GetContextForView(const View* view) {
  return GetContextForWidget(view->GetWidget());
}

// static
ui::ElementContext ElementTrackerViews::GetContextForWidget(
    const Widget* widget) {
  if (!widget) {
    return ui::ElementContext();
  }
  // Climbs to the topmost widget, so a child widget shares its parent's context.
  while (const Widget* parent = widget->parent()) {
    widget = parent;
  }
  return ui::ElementContext(widget);
}

// static
std::vector<View*> ElementTrackerViews::CollectDrawnElements(View* root) {
  std::vector<View*> views;
  if (root->IsDrawn() && root->GetWidget()) {
    Collect(root, &views);
  }
  return views;
}

// static
void ElementTrackerViews::NotifyHidden(const std::vector<View*>& views,
                                       ui::ElementContext context) {
  for (View* view : views) {
    // The element exists only for this one notification. Its identifier is read from the view,
    // which must therefore still be alive.
    TrackedElementViews element(view, view->GetProperty(kElementIdentifierKey),
                                context);
    ui::ElementTracker::GetElementTracker()->NotifyElementHidden(&element);
  }
}

}  // namespace views
