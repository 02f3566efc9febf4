// A node of the headless views tree: it owns its children and has bounds,
// visibility and a preferred size, and its class metadata names it and its
// parents. Nothing is drawn; tests inspect the tree.
//
//   auto* row = parent->AddChildView(std::make_unique<views::View>());
//   row->SetLayoutManager(std::make_unique<views::BoxLayout>(...));
//   row->GetPreferredSize();
//
// Threading: the UI thread.

#ifndef STANDIN_UI_VIEWS_VIEW_H_
#define STANDIN_UI_VIEWS_VIEW_H_

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/observer_list.h"
#include "third_party/skia/include/core/SkPath.h"
#include "ui/accessibility/ax_enums.mojom.h"
#include "ui/base/class_property.h"
#include "ui/base/interaction/element_identifier.h"
#include "ui/base/mojom/ui_base_types.mojom.h"
#include "ui/compositor/layer_delegate.h"
#include "ui/compositor/layer_observer.h"
#include "ui/compositor/layer_owner.h"
#include "ui/gfx/geometry/insets.h"
#include "ui/gfx/geometry/point.h"
#include "ui/gfx/geometry/rect.h"
#include "ui/gfx/geometry/size.h"
#include "ui/views/context_menu_controller.h"

namespace gfx {
class Canvas;
}

namespace ui {
class ColorProvider;
}

namespace views {

class Background;
class Border;
class FocusManager;
class HighlightPathGenerator;
class LayoutManager;
class ViewObserver;
class Widget;

// Where a layer added beside a view's own layer goes.
enum class LayerRegion { kBelow, kAbove };

// A property a class's metadata lists: its name and its type's name.
struct ClassMemberMetaData {
  const char* name;
  const char* type_name;
};

// A class's name and its parent class's metadata; `file` is the declaring
// source file without its extension, null when not recorded; `members` the
// properties the class itself declares.
struct ClassMetaData {
  const char* type_name;
  const ClassMetaData* parent;
  const char* file = nullptr;
  std::span<const ClassMemberMetaData> members = {};
};

// In a class body: the class's metadata, with `parent` that of its base and
// the file that declares the class. Built on first request and kept for the
// process's life.
#define VIEWS_METADATA_DECLARED_IN(name, file_name, parent_class)      \
 public:                                                               \
  static const ::views::ClassMetaData* MetaData() {                    \
    static const ::views::ClassMetaData data{                          \
        name, parent_class::MetaData(), file_name};                    \
    return &data;                                                      \
  }                                                                    \
  const ::views::ClassMetaData* GetClassMetaData() const override {    \
    return MetaData();                                                 \
  }                                                                    \
                                                                       \
 private:

// As VIEWS_METADATA_DECLARED_IN, without the declaring file.
#define VIEWS_METADATA(name, parent_class) \
  VIEWS_METADATA_DECLARED_IN(name, nullptr, parent_class)

// A view may paint to a layer of its own (it owns it as a layer owner and
// paints it as its delegate) and keep layers of others below or above it.
class View : public ui::LayerOwner,
             public ui::LayerDelegate,
             public ui::LayerObserver {
 public:
  View();
  View(const View&) = delete;
  View& operator=(const View&) = delete;
  virtual ~View();

  static const ClassMetaData* MetaData();
  virtual const ClassMetaData* GetClassMetaData() const;
  std::string_view GetClassName() const {
    return GetClassMetaData()->type_name;
  }
  // Whether the view's class is `metadata`'s or derives from it.
  bool IsA(const ClassMetaData* metadata) const;

  template <typename T>
  T* AddChildView(std::unique_ptr<T> view) {
    T* raw = view.get();
    AddChildViewImpl(std::move(view));
    return raw;
  }
  // Removes and destroys `view`; when it or a descendant has the focus,
  // the focus is cleared first. REQUIRES: it is a child.
  void RemoveChildViewT(View* view);
  const std::vector<std::unique_ptr<View>>& children() const {
    return children_;
  }
  View* parent() const { return parent_; }
  // Whether `view` is this view or one of its descendants (null: no).
  bool Contains(const View* view) const;
  // Moves the child `view` to `index` among the children; an index past the
  // end moves it last. REQUIRES: it is a child.
  void ReorderChildView(View* view, size_t index);

  void SetBoundsRect(const gfx::Rect& bounds);
  const gfx::Rect& bounds() const { return bounds_; }
  int width() const { return bounds_.width(); }
  int height() const { return bounds_.height(); }
  // Tells observers when the visibility changes.
  void SetVisible(bool visible);
  bool GetVisible() const { return visible_; }

  // The explicit size when set, else the layout manager's, else the view's
  // own.
  gfx::Size GetPreferredSize() const;
  void SetPreferredSize(std::optional<gfx::Size> size) {
    preferred_size_ = size;
  }
  void SizeToPreferredSize();

  template <typename T>
  T* SetLayoutManager(std::unique_ptr<T> manager) {
    T* raw = manager.get();
    SetLayoutManagerImpl(std::move(manager));
    return raw;
  }
  LayoutManager* GetLayoutManager() const { return layout_manager_.get(); }
  // Lays the children out by the layout manager, then each child. A view
  // with a layout of its own overrides it.
  virtual void Layout();

  void SetAccessibleName(std::u16string name) {
    accessible_name_ = std::move(name);
  }
  const std::u16string& GetAccessibleName() const { return accessible_name_; }

  // Insets kept under a class-property key (views::kMarginsKey).
  void SetProperty(const ui::ClassProperty<gfx::Insets*>* key,
                   const gfx::Insets& value) {
    insets_properties_[key] = value;
  }
  // Null when the property was never set.
  const gfx::Insets* GetProperty(
      const ui::ClassProperty<gfx::Insets*>* key) const {
    auto it = insets_properties_.find(key);
    return it == insets_properties_.end() ? nullptr : &it->second;
  }
  // An id the view's owner picks, 0 unless set.
  void SetID(int id) { id_ = id; }
  int GetID() const { return id_; }
  // This view or the first descendant, depth first, with `id`; null when
  // none has it.
  View* GetViewByID(int id);

  // Observers, told of bounds, visibility and deletion.
  void AddObserver(ViewObserver* observer);
  void RemoveObserver(ViewObserver* observer);

  // Borders and insets: the border's insets, none without a border.
  void SetBorder(std::unique_ptr<Border> border);
  const Border* GetBorder() const { return border_.get(); }
  virtual gfx::Insets GetInsets() const;
  // The view's own coordinates: at the origin, of the view's size.
  gfx::Rect GetLocalBounds() const { return gfx::Rect(bounds_.size()); }
  // The local bounds less the insets.
  gfx::Rect GetContentsBounds() const;

  // Painting. Nothing is drawn: a paint request is counted, and OnPaint
  // records into the canvas it is given.
  void SchedulePaint() { ++schedule_paint_count_; }
  int schedule_paint_count() const { return schedule_paint_count_; }
  virtual void OnPaint(gfx::Canvas* canvas) {}

  // The colour provider of the tree the view is in: its widget's, else the
  // one set on its root; null when neither is.
  ui::ColorProvider* GetColorProvider() const;
  // `provider` outlives the tree or is cleared first.
  void SetColorProvider(ui::ColorProvider* provider) {
    color_provider_ = provider;
  }

  // Accessibility: a role and a name.
  void SetAccessibilityProperties(std::optional<ax::mojom::Role> role,
                                  std::optional<std::u16string> name);
  ax::mojom::Role GetAccessibleRole() const { return accessible_role_; }

  // Layers. The view's own layer is textured and follows its bounds.
  void SetPaintToLayer(ui::LayerType type = ui::LAYER_TEXTURED);
  void DestroyLayer() { ui::LayerOwner::DestroyLayer(); }
  // Keeps `layer` below or above the view's own layer; under the own
  // layer's parent when it has one. A layer that is destroyed leaves the
  // regions. `layer` outlives its place here or is removed first.
  // REQUIRES: the view has a layer (checked).
  void AddLayerToRegion(ui::Layer* layer, LayerRegion region);
  // Removes `layer` from the regions (and from the tree under the own
  // layer's parent); nothing when it is not in them.
  void RemoveLayerFromRegions(ui::Layer* layer);
  // Bottom first: the layers below, the own layer, the layers above.
  std::vector<ui::Layer*> GetLayersInOrder() const;

  // ui::LayerDelegate: paints the view into its layer.
  void OnPaintLayer(const ui::PaintContext& context) override;
  // ui::LayerObserver: a region layer going leaves the regions.
  void LayerDestroyed(ui::Layer* layer) override;

 protected:
  // Without a layout manager: the size that covers the children's bounds.
  virtual gfx::Size CalculatePreferredSize() const;

 private:
  void AddChildViewImpl(std::unique_ptr<View> view);
  // The focus leaves `leaving`'s subtree, `leaving` being a child about to
  // leave this view.
  void ClearFocusWithin(View* leaving);
  void SetLayoutManagerImpl(std::unique_ptr<LayoutManager> manager);

  View* parent_ = nullptr;
  std::vector<std::unique_ptr<View>> children_;
  gfx::Rect bounds_;
  bool visible_ = true;
  std::optional<gfx::Size> preferred_size_;
  std::unique_ptr<LayoutManager> layout_manager_;
  std::u16string accessible_name_;

  std::map<const ui::ClassProperty<gfx::Insets*>*, gfx::Insets>
      insets_properties_;
  int id_ = 0;

  base::ObserverList<ViewObserver> observers_;
  std::unique_ptr<Border> border_;
  int schedule_paint_count_ = 0;
  ui::ColorProvider* color_provider_ = nullptr;
  ax::mojom::Role accessible_role_ = ax::mojom::Role::kNone;
  // Layers of others beside the own layer, bottom first; observed so that a
  // destroyed one leaves.
  std::vector<ui::Layer*> layers_below_;
  std::vector<ui::Layer*> layers_above_;

  // The widget a view belongs to, and the role it announces.
 public:
  // The widget whose root view is this view's root; null outside one.
  Widget* GetWidget();
  const Widget* GetWidget() const;
  // The focus manager of that widget; null outside one.
  FocusManager* GetFocusManager();
  void SetAccessibleRole(ax::mojom::Role role) { accessible_role_ = role; }
  // Without a layout manager, the children are laid out (and the preferred
  // size found) as a FillLayout does.
  void SetUseDefaultFillLayout(bool use);
  bool GetUseDefaultFillLayout() const { return !!default_fill_layout_; }

  // What the view is filled with, and the path its painting is clipped to
  // (empty: none).
 public:
  void SetBackground(std::unique_ptr<Background> background);
  const Background* background() const { return background_.get(); }
  void SetClipPath(const SkPath& path) { clip_path_ = path; }
  const SkPath& clip_path() const { return clip_path_; }

 private:
  std::unique_ptr<Background> background_;
  SkPath clip_path_;

 private:
  friend class Widget;
  std::unique_ptr<LayoutManager> default_fill_layout_;
  // Set on a widget's root view and on its frame view only.
  Widget* root_of_widget_ = nullptr;

  // Hit tests: integer class properties, the view at a point, and points
  // between views of one tree.
 public:
  void SetProperty(const ui::ClassProperty<int>* key, int value) {
    int_properties_[key] = value;
  }
  // 0 when the property was never set.
  int GetProperty(const ui::ClassProperty<int>* key) const {
    auto it = int_properties_.find(key);
    return it == int_properties_.end() ? 0 : it->second;
  }
  // The deepest visible descendant whose bounds hold `point` (in this
  // view's coordinates), the last child first, past those that take no
  // events; this view when none does.
  View* GetEventHandlerForPoint(const gfx::Point& point);
  // `point` from `source`'s coordinates into `target`'s. REQUIRES: both are
  // in one tree.
  static void ConvertPointToTarget(const View* source,
                                   const View* target,
                                   gfx::Point* point);

  // Tells every view of the subtree, children before their parent, that the
  // theme changed.
  void PropagateThemeChanged();
  // A view re-resolves its colours here; the base repaints.
  virtual void OnThemeChanged() { SchedulePaint(); }

 private:
  std::map<const ui::ClassProperty<int>*, int> int_properties_;

  // A view that its owner keeps out of the tree's ownership.
 public:
  // Takes the child `view` out of the children, undestroyed, and hands it
  // to the caller; the focus leaves it as on removal. REQUIRES: it is a
  // child.
  std::unique_ptr<View> ReleaseChildView(View* view);
  // Tooltips, an element identifier and a highlight path kept under
  // class-property keys, and a layout run at once.
 public:
  // The tooltip at `point` (in the view's coordinates); none by default.
  virtual std::u16string GetTooltipText(const gfx::Point& point) const;
  void SetProperty(const ui::ClassProperty<ui::ElementIdentifier>* key,
                   ui::ElementIdentifier value);
  // The null identifier when never set.
  ui::ElementIdentifier GetProperty(
      const ui::ClassProperty<ui::ElementIdentifier>* key) const;
  // The view owns `generator`.
  void SetProperty(const ui::ClassProperty<HighlightPathGenerator*>* key,
                   std::unique_ptr<HighlightPathGenerator> generator);
  // Null when never set.
  HighlightPathGenerator* GetProperty(
      const ui::ClassProperty<HighlightPathGenerator*>* key) const;
  void LayoutImmediately() { Layout(); }

 private:
  std::map<const ui::ClassProperty<ui::ElementIdentifier>*,
           ui::ElementIdentifier>
      element_id_properties_;
  std::map<const ui::ClassProperty<HighlightPathGenerator*>*,
           std::unique_ptr<HighlightPathGenerator>>
      highlight_path_properties_;

  // Events within the subtree, whether the view is drawn, and screen
  // coordinates (a widget's root view sits at its window's origin).
 public:
  // False: neither the view nor its descendants take events; the view at a
  // point is then found among the views below.
  void SetCanProcessEventsWithinSubtree(bool can_process) {
    can_process_events_within_subtree_ = can_process;
  }
  bool GetCanProcessEventsWithinSubtree() const {
    return can_process_events_within_subtree_;
  }
  // Visible, and so is every ancestor.
  bool IsDrawn() const;
  // `point` from `view`'s coordinates into the screen's, and back. Outside
  // a widget the screen is the root's coordinates.
  static void ConvertPointToScreen(const View* view, gfx::Point* point);
  static void ConvertPointFromScreen(const View* view, gfx::Point* point);
  gfx::Rect GetBoundsInScreen() const;

  // Layout invalidation and preferred-size notices, bounds changes, and
  // hover against the cursor.
 public:
  // Marks this view and its ancestors as needing layout.
  void InvalidateLayout();
  bool needs_layout() const { return needs_layout_; }
  int invalidate_layout_count() const { return invalidate_layout_count_; }
  // How often PreferredSizeChanged() ran.
  int preferred_size_changed_count() const {
    return preferred_size_changed_count_;
  }
  // The size below which the view's parent should not lay it out; the
  // preferred size by default.
  virtual gfx::Size GetMinimumSize() const { return GetPreferredSize(); }
  // What changed in a tree: `child` was added to or removed from `parent`.
  struct ViewHierarchyChangedDetails {
    bool is_add = false;
    View* parent = nullptr;
    View* child = nullptr;
  };
  // Whether the cursor lies over the view (it must be in a widget).
  bool IsMouseHovered() const;
  // Where the cursor is on screen, for every view; none until set.
  static void SetCursorScreenPointForTesting(std::optional<gfx::Point> point);

 protected:
  // `details.parent` gained `details.child` (a loss is not told); the
  // parent hears of its own children. Nothing by default.
  virtual void ViewHierarchyChanged(const ViewHierarchyChangedDetails& details) {}
  // After SetBoundsRect() changed the bounds, before observers hear.
  virtual void OnBoundsChanged(const gfx::Rect& previous_bounds) {}

 private:
  bool needs_layout_ = false;
  int invalidate_layout_count_ = 0;
  int preferred_size_changed_count_ = 0;

 private:
  // Tells this view's observers, then its descendants', that `starting`'s
  // visibility changed.
  void PropagateVisibilityChanged(View* starting);

  bool can_process_events_within_subtree_ = true;

  // Joining a widget: a view added to a tree that is in a widget (a
  // widget's new contents view included) hears of it, and so do its
  // descendants, parents first.
 protected:
  virtual void AddedToWidget() {}

 private:
  void NotifyAddedToWidget();

  // A view whose preferred size changed tells its observers, then its
  // parent's layout is due.
 public:
  virtual void PreferredSizeChanged();

 protected:
  virtual void ChildPreferredSizeChanged(View* child) {}
  // Accessibility: the keys that reach the view, and the events it raised
  // (kept in order, for tests).
 public:
  void SetAccessibleKeyShortcuts(std::string shortcuts) {
    accessible_key_shortcuts_ = std::move(shortcuts);
  }
  const std::string& GetAccessibleKeyShortcuts() const {
    return accessible_key_shortcuts_;
  }
  void NotifyAccessibilityEvent(ax::mojom::Event event, bool send_native) {
    accessibility_events_.push_back(event);
  }
  const std::vector<ax::mojom::Event>& accessibility_events_for_testing()
      const {
    return accessibility_events_;
  }

 private:
  std::string accessible_key_shortcuts_;
  std::vector<ax::mojom::Event> accessibility_events_;

  // Keyboard focus: whether tabbing stops on the view (never by default),
  // and the controller a right click asks for a menu.
 public:
  enum class FocusBehavior { NEVER, ALWAYS, ACCESSIBLE_ONLY };
  void SetFocusBehavior(FocusBehavior behavior) { focus_behavior_ = behavior; }
  FocusBehavior GetFocusBehavior() const { return focus_behavior_; }
  // `controller` outlives the view or is cleared first; null for none.
  void set_context_menu_controller(ContextMenuController* controller) {
    context_menu_controller_ = controller;
  }
  ContextMenuController* context_menu_controller() const {
    return context_menu_controller_;
  }
  // As the user's right click at `point`: asks the controller, if any.
  void ShowContextMenu(const gfx::Point& point,
                       ui::mojom::MenuSourceType source_type);

 private:
  FocusBehavior focus_behavior_ = FocusBehavior::NEVER;
  ContextMenuController* context_menu_controller_ = nullptr;
};

class LayoutManager {
 public:
  virtual ~LayoutManager() = default;
  virtual gfx::Size GetPreferredSize(const View* host) const = 0;
  virtual void Layout(View* host) = 0;
};

}  // namespace views

#endif  // STANDIN_UI_VIEWS_VIEW_H_
