// Where UI elements are known by identifier and context (the window they
// are in), and who hears that one was hidden. The toolkit that shows the
// elements tells the tracker; code such as a help bubble subscribes.
//
//   base::CallbackListSubscription hidden =
//       ui::ElementTracker::GetElementTracker()->AddElementHiddenCallback(
//           MyView::kMyElement, context,
//           base::BindRepeating(&Host::OnHidden, weak_factory_.GetWeakPtr()));
//
// Threading: the UI thread.

#ifndef STANDIN_UI_BASE_INTERACTION_ELEMENT_TRACKER_H_
#define STANDIN_UI_BASE_INTERACTION_ELEMENT_TRACKER_H_

#include <map>
#include <memory>
#include <utility>

#include "base/callback_list.h"
#include "base/functional/callback.h"
#include "ui/base/interaction/element_identifier.h"

namespace base {
template <typename T>
class NoDestructor;
}

namespace ui {

// An opaque name of the window (or other scope) an element lives in; a
// default one is null and matches nothing.
class ElementContext {
 public:
  constexpr ElementContext() = default;
  explicit constexpr ElementContext(const void* value) : value_(value) {}

  explicit operator bool() const { return value_ != nullptr; }
  friend bool operator==(ElementContext, ElementContext) = default;
  friend bool operator<(ElementContext a, ElementContext b) {
    return a.value_ < b.value_;
  }

 private:
  const void* value_ = nullptr;
};

// One element as the tracker reports it.
class TrackedElement {
 public:
  TrackedElement(ElementIdentifier identifier, ElementContext context)
      : identifier_(identifier), context_(context) {}
  TrackedElement(const TrackedElement&) = delete;
  TrackedElement& operator=(const TrackedElement&) = delete;
  virtual ~TrackedElement() = default;

  ElementIdentifier identifier() const { return identifier_; }
  ElementContext context() const { return context_; }

 private:
  const ElementIdentifier identifier_;
  const ElementContext context_;
};

class ElementTracker {
 public:
  using Callback = base::RepeatingCallback<void(TrackedElement*)>;
  using Subscription = base::CallbackListSubscription;

  // The process's one tracker.
  static ElementTracker* GetElementTracker();

  ElementTracker(const ElementTracker&) = delete;
  ElementTracker& operator=(const ElementTracker&) = delete;

  // `callback` runs each time an element of `id` in `context` is hidden,
  // until the subscription goes.
  [[nodiscard]] Subscription AddElementHiddenCallback(ElementIdentifier id,
                                                      ElementContext context,
                                                      Callback callback);

  // For the toolkit: `element` stopped being shown.
  void NotifyElementHidden(TrackedElement* element);

 private:
  friend class base::NoDestructor<ElementTracker>;
  ElementTracker();
  ~ElementTracker();

  using Key = std::pair<ElementIdentifier, ElementContext>;
  std::map<Key, std::unique_ptr<base::RepeatingCallbackList<void(
                    TrackedElement*)>>>
      hidden_callbacks_;
};

}  // namespace ui

#endif  // STANDIN_UI_BASE_INTERACTION_ELEMENT_TRACKER_H_
