#include "ui/views/view.h"

#include <algorithm>
#include <utility>

#include "base/check.h"
#include "ui/views/layout/fill_layout.h"

namespace views {

View::View() = default;

View::~View() = default;

// static
const ClassMetaData* View::MetaData() {
  static const ClassMetaData data{"View", nullptr};
  return &data;
}

const ClassMetaData* View::GetClassMetaData() const {
  return MetaData();
}

bool View::IsA(const ClassMetaData* metadata) const {
  for (const ClassMetaData* m = GetClassMetaData(); m; m = m->parent) {
    if (m == metadata) {
      return true;
    }
  }
  return false;
}

void View::AddChildViewImpl(std::unique_ptr<View> view) {
  CHECK(view && !view->parent_);
  view->parent_ = this;
  children_.push_back(std::move(view));
}

void View::RemoveChildViewT(View* view) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [view](const auto& child) { return child.get() == view; });
  CHECK(it != children_.end());
  children_.erase(it);
}

void View::ReorderChildView(View* view, size_t index) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [view](const auto& child) { return child.get() == view; });
  CHECK(it != children_.end());
  std::unique_ptr<View> moved = std::move(*it);
  children_.erase(it);
  index = std::min(index, children_.size());
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index),
                   std::move(moved));
}

void View::SetBoundsRect(const gfx::Rect& bounds) {
  bounds_ = bounds;
  Layout();
}

gfx::Size View::GetPreferredSize() const {
  if (preferred_size_) {
    return *preferred_size_;
  }
  if (layout_manager_) {
    return layout_manager_->GetPreferredSize(this);
  }
  if (default_fill_layout_) {
    return default_fill_layout_->GetPreferredSize(this);
  }
  return CalculatePreferredSize();
}

void View::SizeToPreferredSize() {
  const gfx::Size size = GetPreferredSize();
  SetBoundsRect(gfx::Rect(bounds_.x(), bounds_.y(), size.width(),
                          size.height()));
}

void View::SetLayoutManagerImpl(std::unique_ptr<LayoutManager> manager) {
  layout_manager_ = std::move(manager);
}

void View::Layout() {
  if (layout_manager_) {
    layout_manager_->Layout(this);
  } else if (default_fill_layout_) {
    default_fill_layout_->Layout(this);
  }
}

gfx::Size View::CalculatePreferredSize() const {
  int width = 0;
  int height = 0;
  for (const auto& child : children_) {
    width = std::max(width, child->bounds().x() + child->bounds().width());
    height = std::max(height, child->bounds().y() + child->bounds().height());
  }
  return gfx::Size(width, height);
}

View* View::GetViewByID(int id) {
  if (id_ == id) {
    return this;
  }
  for (const std::unique_ptr<View>& child : children_) {
    if (View* found = child->GetViewByID(id)) {
      return found;
    }
  }
  return nullptr;
}

void View::SetUseDefaultFillLayout(bool use) {
  default_fill_layout_ = use ? std::make_unique<FillLayout>() : nullptr;
}

Widget* View::GetWidget() {
  return const_cast<Widget*>(std::as_const(*this).GetWidget());
}

const Widget* View::GetWidget() const {
  const View* root = this;
  while (root->parent_) {
    root = root->parent_;
  }
  return root->root_of_widget_;
}

}  // namespace views
