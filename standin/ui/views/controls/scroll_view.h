// A view that shows one contents view through a viewport and scrolls it.
// Headless: the contents view is the one child; nothing scrolls, and the
// preferred height follows the contents within the clip heights.
//
//   auto* scroll = parent->AddChildView(std::make_unique<views::ScrollView>());
//   scroll->ClipHeightTo(0, 350);
//   scroll->SetContents(std::make_unique<views::Label>(text));
//
// Threading: the UI thread.

#ifndef STANDIN_UI_VIEWS_CONTROLS_SCROLL_VIEW_H_
#define STANDIN_UI_VIEWS_CONTROLS_SCROLL_VIEW_H_

#include <memory>

#include "ui/views/view.h"

namespace views {

class ScrollView : public View {
  VIEWS_METADATA("ScrollView", View)

 public:
  ScrollView();
  ~ScrollView() override;

  // Replaces the contents view; the scroll view owns it.
  template <typename T>
  T* SetContents(std::unique_ptr<T> contents) {
    T* raw = contents.get();
    SetContentsImpl(std::move(contents));
    return raw;
  }
  // Null until set.
  View* contents() const { return contents_; }

  // The preferred height is the contents' kept within [min, max]; taller
  // contents scroll. REQUIRES: 0 <= min <= max.
  void ClipHeightTo(int min_height, int max_height);
  // -1 until clipped: the preferred height is then the contents'.
  int GetMinHeight() const { return min_height_; }
  int GetMaxHeight() const { return max_height_; }

 protected:
  gfx::Size CalculatePreferredSize() const override;

 private:
  void SetContentsImpl(std::unique_ptr<View> contents);

  View* contents_ = nullptr;
  int min_height_ = -1;
  int max_height_ = -1;
};

}  // namespace views

#endif  // STANDIN_UI_VIEWS_CONTROLS_SCROLL_VIEW_H_
