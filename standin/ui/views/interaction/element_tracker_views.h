// The views side of the element tracker: a view with an element identifier
// (views::kElementIdentifierKey) in a widget is an element of its widget's
// context while it is drawn, and the tracker hears when it stops being
// drawn: it or an ancestor is hidden, it leaves its parent, or its widget
// is destroyed.
//
//   ui::ElementContext context =
//       views::ElementTrackerViews::GetContextForView(button);
//
// Threading: the UI thread.

#ifndef STANDIN_UI_VIEWS_INTERACTION_ELEMENT_TRACKER_VIEWS_H_
#define STANDIN_UI_VIEWS_INTERACTION_ELEMENT_TRACKER_VIEWS_H_

#include <vector>

#include "ui/base/interaction/element_tracker.h"

namespace views {

class View;
class Widget;

// An element that is a view.
class TrackedElementViews : public ui::TrackedElement {
 public:
  TrackedElementViews(View* view,
                      ui::ElementIdentifier identifier,
                      ui::ElementContext context);
  ~TrackedElementViews() override;

  View* view() const { return view_; }

 private:
  View* const view_;
};

class ElementTrackerViews {
 public:
  // The context of the top-level widget the view is in; null outside a
  // widget.
  static ui::ElementContext GetContextForView(const View* view);
  static ui::ElementContext GetContextForWidget(const Widget* widget);

  // For the toolkit: the drawn views with an identifier in `root`'s
  // subtree (`root` included), found while they are still drawn.
  static std::vector<View*> CollectDrawnElements(View* root);
  // For the toolkit: tells the tracker that each of `views` was hidden in
  // `context`.
  static void NotifyHidden(const std::vector<View*>& views,
                           ui::ElementContext context);
};

}  // namespace views

#endif  // STANDIN_UI_VIEWS_INTERACTION_ELEMENT_TRACKER_VIEWS_H_
