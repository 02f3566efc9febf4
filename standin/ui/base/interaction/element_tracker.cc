/*
 * Routes reports of hidden elements to subscribers through one map of callback lists, keyed by
 * identifier and context together. AddElementHiddenCallback() creates a pair's list on demand, and
 * NotifyElementHidden() looks it up without creating one, so a report nobody subscribed to does
 * nothing.
 */
#include "ui/base/interaction/element_tracker.h"

#include "base/no_destructor.h"

namespace ui {

// static
ElementTracker* ElementTracker::GetElementTracker() {
  static base::NoDestructor<ElementTracker> tracker;
  return tracker.get();
}

ElementTracker::ElementTracker() = default;
ElementTracker::~ElementTracker() = default;

ElementTracker::Subscription ElementTracker::AddElementHiddenCallback(
    ElementIdentifier id,
    ElementContext context,
    Callback callback) {
  // A new key starts with a null pointer, so the list is made once and later subscribers to the
  // same pair share it.
  auto& list = hidden_callbacks_[{id, context}];
  if (!list) {
    list = std::make_unique<
        base::RepeatingCallbackList<void(TrackedElement*)>>();
  }
  return list->Add(std::move(callback));
}

void ElementTracker::NotifyElementHidden(TrackedElement* element) {
  auto it = hidden_callbacks_.find({element->identifier(), element->context()});
  if (it != hidden_callbacks_.end()) {
    // A list outlives its subscriptions' removal, so callbacks may drop
    // their own while it runs.
    it->second->Notify(element);
  }
}

}  // namespace ui
