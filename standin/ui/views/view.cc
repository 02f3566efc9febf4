/*
 * Implements the node of the view tree: a parent owns its children, and each child points back at
 * its parent. Questions about the widget, colours or focus climb to the root, whose link to the
 * widget is the one that is read. Layout, visibility and theme changes travel down the tree, while
 * layout invalidation travels up. Child bounds are relative to the parent, so converting a point
 * adds or subtracts origins along the way. What must be known about the old state, such as which
 * elements were drawn, is collected before a change and reported after it.
 */
#include "ui/views/view.h"

#include <algorithm>
#include <utility>

#include "base/check.h"
#include "ui/compositor/layer.h"
#include "ui/compositor/paint_context.h"
#include "ui/views/background.h"
#include "ui/views/border.h"
#include "ui/views/controls/highlight_path_generator.h"
#include "ui/views/focus/focus_manager.h"
#include "ui/views/interaction/element_tracker_views.h"
#include "ui/views/layout/fill_layout.h"
#include "ui/views/view_observer.h"
#include "ui/views/widget/widget.h"

namespace views {

View::View() = default;

// Derived parts are already destroyed here, so observers may use the pointer only as a plain View;
// the children still exist. The layers in the two regions are not owned, but they must stop
// notifying a view that is going away.
View::~View() {
  for (ViewObserver& observer : observers_) {
    observer.OnViewIsDeleting(this);
  }
  for (ui::Layer* layer : layers_below_) {
    layer->RemoveObserver(this);
  }
  for (ui::Layer* layer : layers_above_) {
    layer->RemoveObserver(this);
  }
}

// static
const ClassMetaData* View::MetaData() {
  // The null parent ends the walk in IsA.
  static const ClassMetaData data{"View", nullptr};
  return &data;
}

const ClassMetaData* View::GetClassMetaData() const {
  return MetaData();
}

// Compares addresses along the parent chain, so each class needs exactly one metadata object.
bool View::IsA(const ClassMetaData* metadata) const {
  for (const ClassMetaData* m = GetClassMetaData(); m; m = m->parent) {
    if (m == metadata) {
      return true;
    }
  }
  return false;
}

// Takes ownership of a view that must be non-null and have no parent yet; both are checked.
void View::AddChildViewImpl(std::unique_ptr<View> view) {
  CHECK(view && !view->parent_);
  view->parent_ = this;
  View* added = view.get();
  children_.push_back(std::move(view));
  ViewHierarchyChanged({.is_add = true, .parent = this, .child = added});
  // A subtree put together outside a widget is not told here, as there is no widget to report.
  if (GetWidget()) {
    added->NotifyAddedToWidget();
  }
}

// The view hears before its children. The loop holds iterators into children_, so a child's
// AddedToWidget must not add or remove siblings.
void View::NotifyAddedToWidget() {
  AddedToWidget();
  for (const auto& child : children_) {
    child->NotifyAddedToWidget();
  }
}

void View::ClearFocusWithin(View* leaving) {
  if (FocusManager* focus = GetFocusManager()) {
    // While `leaving` is still in the tree, so listeners see where it was.
    focus->ViewRemoved(leaving);
  }
}

// The pointer returned by ReleaseChildView is dropped at once, which destroys the view with its
// subtree.
void View::RemoveChildViewT(View* view) {
  // Out of the tree first, so that those told see it gone; destroyed after.
  ReleaseChildView(view);
}

// A view contains itself, and null is contained in nothing.
bool View::Contains(const View* view) const {
  for (; view; view = view->parent_) {
    if (view == this) {
      return true;
    }
  }
  return false;
}

std::unique_ptr<View> View::ReleaseChildView(View* view) {
  // First: focus listeners may change the tree, which the rest then sees.
  ClearFocusWithin(view);
  // Looked up only after the focus listeners ran, since a change they make to children_ would
  // invalidate an earlier iterator.
  auto it = std::find_if(children_.begin(), children_.end(),
                         [view](const auto& child) { return child.get() == view; });
  CHECK(it != children_.end());
  // Context and drawn elements are collected while the view is attached. Once parent_ is null, the
  // view no longer reaches the widget and its old ancestors no longer count in IsDrawn.
  const ui::ElementContext context =
      ElementTrackerViews::GetContextForView(this);
  const std::vector<View*> hidden =
      ElementTrackerViews::CollectDrawnElements(view);
  std::unique_ptr<View> released = std::move(*it);
  children_.erase(it);
  released->parent_ = nullptr;
  ElementTrackerViews::NotifyHidden(hidden, context);
  return released;
}

void View::ReorderChildView(View* view, size_t index) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [view](const auto& child) { return child.get() == view; });
  CHECK(it != children_.end());
  std::unique_ptr<View> moved = std::move(*it);
  children_.erase(it);
  // The index counts positions after the removal: moving A to 1 in A, B, C gives B, A, C. An index
  // past the end means last.
  index = std::min(index, children_.size());
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index),
                   std::move(moved));
}

// Lays out even when the bounds are unchanged. OnBoundsChanged and the observers hear only of a
// real change, and only after the children have been placed.
void View::SetBoundsRect(const gfx::Rect& bounds) {
  const bool changed = bounds != bounds_;
  const gfx::Rect previous = bounds_;
  bounds_ = bounds;
  if (layer()) {
    layer()->SetBounds(bounds_);
  }
  Layout();
  if (changed) {
    OnBoundsChanged(previous);
    for (ViewObserver& observer : observers_) {
      observer.OnViewBoundsChanged(this);
    }
  }
}

void View::SetVisible(bool visible) {
  if (visible == visible_) {
    return;
  }
  // Collected before the flag flips, because afterwards nothing in this subtree is drawn. Showing
  // a view reports no hiding, so the list is then empty.
  const ui::ElementContext context =
      ElementTrackerViews::GetContextForView(this);
  const std::vector<View*> hidden =
      visible ? std::vector<View*>()
              : ElementTrackerViews::CollectDrawnElements(this);
  visible_ = visible;
  PropagateVisibilityChanged(this);
  ElementTrackerViews::NotifyHidden(hidden, context);
}

// Hands the same `starting` to the whole subtree, so an observer can tell whose flag changed.
// Descendants hear of it even when their own flag is false.
void View::PropagateVisibilityChanged(View* starting) {
  for (ViewObserver& observer : observers_) {
    observer.OnViewVisibilityChanged(this, starting);
  }
  for (const auto& child : children_) {
    child->PropagateVisibilityChanged(starting);
  }
}

void View::AddObserver(ViewObserver* observer) {
  observers_.AddObserver(observer);
}

void View::RemoveObserver(ViewObserver* observer) {
  observers_.RemoveObserver(observer);
}

// Stores the border only; unlike SetBackground, it schedules no paint, and it does not invalidate
// the layout.
void View::SetBorder(std::unique_ptr<Border> border) {
  border_ = std::move(border);
}

gfx::Insets View::GetInsets() const {
  return border_ ? border_->GetInsets() : gfx::Insets();
}

gfx::Rect View::GetContentsBounds() const {
  gfx::Rect contents = GetLocalBounds();
  contents.Inset(GetInsets());
  return contents;
}

// The widget's provider wins over the one set on the root. A provider set on a view below the root
// is not consulted, and the result can be null.
ui::ColorProvider* View::GetColorProvider() const {
  const View* root = this;
  while (root->parent_) {
    root = root->parent_;
  }
  if (root->root_of_widget_ && root->root_of_widget_->GetColorProvider()) {
    return root->root_of_widget_->GetColorProvider();
  }
  return root->color_provider_;
}

// An empty optional leaves that property as it was, so role and name can be set separately.
void View::SetAccessibilityProperties(std::optional<ax::mojom::Role> role,
                                      std::optional<std::u16string> name) {
  if (role) {
    accessible_role_ = *role;
  }
  if (name) {
    accessible_name_ = std::move(*name);
  }
}

void View::SetPaintToLayer(ui::LayerType type) {
  // A layer of the wanted type is kept; another type means a new layer with the view's current
  // bounds.
  if (layer() && layer()->type() == type) {
    return;
  }
  auto layer = std::make_unique<ui::Layer>(type);
  layer->SetBounds(bounds_);
  layer->set_delegate(this);
  SetLayer(std::move(layer));
}

void View::AddLayerToRegion(ui::Layer* new_layer, LayerRegion region) {
  CHECK(layer()) << "the view paints to no layer";
  CHECK(new_layer && new_layer != layer());
  // Taken out of both regions first, so a layer is listed and observed once, and adding it again
  // moves it.
  RemoveLayerFromRegions(new_layer);
  std::vector<ui::Layer*>& layers =
      region == LayerRegion::kBelow ? layers_below_ : layers_above_;
  layers.push_back(new_layer);
  new_layer->AddObserver(this);
  // Without a parent layer the new one is only listed here and joins no layer tree.
  if (ui::Layer* parent = layer()->parent()) {
    parent->Add(new_layer);
    if (region == LayerRegion::kBelow) {
      parent->StackBelow(new_layer, layer());
    }
  }
}

void View::RemoveLayerFromRegions(ui::Layer* old_layer) {
  for (std::vector<ui::Layer*>* layers : {&layers_below_, &layers_above_}) {
    auto it = std::find(layers->begin(), layers->end(), old_layer);
    if (it == layers->end()) {
      continue;
    }
    layers->erase(it);
    old_layer->RemoveObserver(this);
    // Detached only from a parent shared with the view's own layer; a layer that has since moved
    // elsewhere stays there.
    if (layer() && old_layer->parent() &&
        old_layer->parent() == layer()->parent()) {
      old_layer->parent()->Remove(old_layer);
    }
  }
}

// The order is below, own, above, and within a region the order of adding.
std::vector<ui::Layer*> View::GetLayersInOrder() const {
  std::vector<ui::Layer*> layers(layers_below_);
  if (layer()) {
    layers.push_back(const_cast<ui::Layer*>(layer()));
  }
  layers.insert(layers.end(), layers_above_.begin(), layers_above_.end());
  return layers;
}

void View::OnPaintLayer(const ui::PaintContext& context) {
  OnPaint(context.canvas());
}

void View::LayerDestroyed(ui::Layer* destroyed) {
  for (std::vector<ui::Layer*>* layers : {&layers_below_, &layers_above_}) {
    std::erase(*layers, destroyed);
  }
  destroyed->RemoveObserver(this);
}

// The first source present wins: a set size, the layout manager, the default fill layout, then the
// children's bounds. A set size therefore hides whatever the children would need.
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

// The flag is cleared first, so an invalidation made during the layout is not lost. Managers place
// children with SetBoundsRect, which calls their Layout in turn, so one call works down the tree.
// With no manager the children stay where they are.
void View::Layout() {
  needs_layout_ = false;
  if (layout_manager_) {
    layout_manager_->Layout(this);
  } else if (default_fill_layout_) {
    default_fill_layout_->Layout(this);
  }
}

// Measures from the origin to the furthest right and bottom edges, invisible children included: a
// child at x 10 with width 50 needs 60.
gfx::Size View::CalculatePreferredSize() const {
  int width = 0;
  int height = 0;
  for (const auto& child : children_) {
    width = std::max(width, child->bounds().x() + child->bounds().width());
    height = std::max(height, child->bounds().y() + child->bounds().height());
  }
  return gfx::Size(width, height);
}

// Searches depth first, starting with the view itself, so with duplicate ids the first match in
// that order is returned.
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

// as_const picks the const overload; without it this method would call itself without end.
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

View* View::GetEventHandlerForPoint(const gfx::Point& point) {
  // Goes from the last child back, so where siblings overlap the later one gets the event. The
  // point is made relative at each step: (30, 40) for a child at (10, 15) becomes (20, 25). If no
  // child takes it, the view itself is the answer.
  for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
    View* child = it->get();
    if (child->GetVisible() && child->GetCanProcessEventsWithinSubtree() &&
        child->bounds().Contains(point)) {
      return child->GetEventHandlerForPoint(
          gfx::Point(point.x() - child->bounds().x(),
                     point.y() - child->bounds().y()));
    }
  }
  return this;
}

// static
void View::ConvertPointToTarget(const View* source,
                                const View* target,
                                gfx::Point* point) {
  // Through the root: up from the source, then down to the target.
  int x = point->x();
  int y = point->y();
  // Both loops stop at the root and leave its own bounds out. For siblings at (10, 5) and (30, 5),
  // the point (25, 8) becomes (5, 8). Source and target must share a root for the result to mean
  // anything.
  for (const View* view = source; view->parent_; view = view->parent_) {
    x += view->bounds_.x();
    y += view->bounds_.y();
  }
  for (const View* view = target; view->parent_; view = view->parent_) {
    x -= view->bounds_.x();
    y -= view->bounds_.y();
  }
  *point = gfx::Point(x, y);
}

// The children are told first, from last to first, so the view's own OnThemeChanged runs when its
// subtree has been through it.
void View::PropagateThemeChanged() {
  for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
    (*it)->PropagateThemeChanged();
  }
  OnThemeChanged();
}

}  // namespace views

namespace views {

std::u16string View::GetTooltipText(const gfx::Point& point) const {
  return std::u16string();
}

void View::SetProperty(const ui::ClassProperty<ui::ElementIdentifier>* key,
                       ui::ElementIdentifier value) {
  element_id_properties_[key] = value;
}

ui::ElementIdentifier View::GetProperty(
    const ui::ClassProperty<ui::ElementIdentifier>* key) const {
  auto it = element_id_properties_.find(key);
  return it == element_id_properties_.end() ? ui::ElementIdentifier()
                                            : it->second;
}

// The view owns the generator. Setting the key again destroys the earlier one, so a pointer from
// GetProperty is good only until then.
void View::SetProperty(const ui::ClassProperty<HighlightPathGenerator*>* key,
                       std::unique_ptr<HighlightPathGenerator> generator) {
  highlight_path_properties_[key] = std::move(generator);
}

HighlightPathGenerator* View::GetProperty(
    const ui::ClassProperty<HighlightPathGenerator*>* key) const {
  auto it = highlight_path_properties_.find(key);
  return it == highlight_path_properties_.end() ? nullptr : it->second.get();
}

}  // namespace views

namespace views {

void View::SetBackground(std::unique_ptr<Background> background) {
  background_ = std::move(background);
  SchedulePaint();
}

// The layout is marked stale before the observers are told, and the parent hears last through its
// ChildPreferredSizeChanged.
void View::PreferredSizeChanged() {
  ++preferred_size_changed_count_;
  InvalidateLayout();
  for (ViewObserver& observer : observers_) {
    observer.OnViewPreferredSizeChanged(this);
  }
  if (parent_) {
    parent_->ChildPreferredSizeChanged(this);
  }
}

void View::ShowContextMenu(const gfx::Point& point,
                           ui::mojom::MenuSourceType source_type) {
  if (context_menu_controller_) {
    context_menu_controller_->ShowContextMenuForView(this, point, source_type);
  }
}

}  // namespace views

namespace views {

// One invisible ancestor is enough for false. The widget is not asked, so true does not mean that
// its window is shown.
bool View::IsDrawn() const {
  return visible_ && (!parent_ || parent_->IsDrawn());
}

// static
void View::ConvertPointToScreen(const View* view, gfx::Point* point) {
  const View* root = view;
  while (root->parent_) {
    root = root->parent_;
  }
  // Converts to root coordinates, then adds the window's origin. Without a widget the point stays
  // in root coordinates.
  ConvertPointToTarget(view, root, point);
  if (const Widget* widget = view->GetWidget()) {
    const gfx::Rect window = widget->GetWindowBoundsInScreen();
    *point = gfx::Point(point->x() + window.x(), point->y() + window.y());
  }
}

// static
void View::ConvertPointFromScreen(const View* view, gfx::Point* point) {
  // Undoes ConvertPointToScreen in reverse order: the window's origin comes off first, then the
  // way down from the root.
  if (const Widget* widget = view->GetWidget()) {
    const gfx::Rect window = widget->GetWindowBoundsInScreen();
    *point = gfx::Point(point->x() - window.x(), point->y() - window.y());
  }
  const View* root = view;
  while (root->parent_) {
    root = root->parent_;
  }
  ConvertPointToTarget(root, view, point);
}

gfx::Rect View::GetBoundsInScreen() const {
  gfx::Point origin;
  ConvertPointToScreen(this, &origin);
  // Only the origin needs converting, because the conversion shifts points and never scales them.
  return gfx::Rect(origin.x(), origin.y(), width(), bounds_.height());
}

}  // namespace views

namespace views {
namespace {

// One value shared by all views in the process. Empty means that no view is hovered, and a
// position set by a test stays until it is set again.
std::optional<gfx::Point>& CursorScreenPoint() {
  static std::optional<gfx::Point> point;
  return point;
}

}  // namespace

void View::InvalidateLayout() {
  // Climbs to the root without stopping at views already marked, so each call raises the count of
  // every ancestor. No layout runs here.
  for (View* view = this; view; view = view->parent_) {
    view->needs_layout_ = true;
    ++view->invalidate_layout_count_;
  }
}

bool View::IsMouseHovered() const {
  const std::optional<gfx::Point>& cursor = CursorScreenPoint();
  // Judges by bounds alone, so a sibling lying over the view does not stop it from counting as
  // hovered.
  return cursor && GetWidget() && IsDrawn() &&
         GetBoundsInScreen().Contains(*cursor);
}

// static
void View::SetCursorScreenPointForTesting(std::optional<gfx::Point> point) {
  CursorScreenPoint() = point;
}

FocusManager* View::GetFocusManager() {
  Widget* widget = GetWidget();
  return widget ? widget->GetFocusManager() : nullptr;
}

}  // namespace views
