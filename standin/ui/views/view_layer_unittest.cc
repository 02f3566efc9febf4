/*
 * Checks how views report changes, paint through layers and arrange children, by driving real View
 * and Layer objects and comparing what they record. Two small observers log what they hear, so one
 * comparison covers both order and count. Region layers are held by the tests and registered as
 * raw pointers, which lets a test end either side's life first and look at what the other still
 * lists.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/scoped_observation.h"
#include "ui/color/color_provider.h"
#include "ui/compositor/layer.h"
#include "ui/compositor/layer_owner.h"
#include "ui/compositor/paint_context.h"
#include "ui/gfx/canvas.h"
#include "ui/views/border.h"
#include "ui/views/layout/fill_layout.h"
#include "ui/views/view.h"
#include "ui/views/view_observer.h"

namespace views {
namespace {

class RecordingObserver : public ViewObserver {
 public:
  void OnViewBoundsChanged(View* view) override { events.push_back("bounds"); }
  void OnViewVisibilityChanged(View* view, View* starting) override {
    events.push_back(view->GetVisible() ? "shown" : "hidden");
  }
  void OnViewIsDeleting(View* view) override {
    events.push_back("deleting");
    // Dropped while the view still exists; kept longer, the observation would try to unregister
    // from a dead view.
    observation.Reset();
  }
  std::vector<std::string> events;
  base::ScopedObservation<View, ViewObserver> observation{this};
};

TEST(ViewObserverTest, ToldOfChangesOnlyAndOfDeletion) {
  RecordingObserver observer;
  auto view = std::make_unique<View>();
  observer.observation.Observe(view.get());
  view->SetBoundsRect(gfx::Rect(1, 2, 3, 4));
  view->SetBoundsRect(gfx::Rect(1, 2, 3, 4));
  // A new view is already visible and the repeated rectangle changed nothing, so neither call is
  // logged; nor is the second SetVisible(false).
  view->SetVisible(true);
  view->SetVisible(false);
  view->SetVisible(false);
  view.reset();
  EXPECT_EQ(observer.events,
            (std::vector<std::string>{"bounds", "hidden", "deleting"}));
  EXPECT_FALSE(observer.observation.IsObserving());
}

TEST(ViewLayerTest, OwnLayerFollowsBoundsAndPaintsTheView) {
  class Painting : public View {
   public:
    void OnPaint(gfx::Canvas* canvas) override {
      canvas->DrawRoundRect(GetLocalBounds(), 2, SK_ColorRED);
    }
  };
  Painting view;
  view.SetBoundsRect(gfx::Rect(10, 20, 300, 34));
  view.SetPaintToLayer();
  ASSERT_TRUE(view.layer());
  EXPECT_EQ(view.layer()->bounds(), gfx::Rect(10, 20, 300, 34));
  view.SetBoundsRect(gfx::Rect(0, 0, 50, 5));
  EXPECT_EQ(view.layer()->bounds(), gfx::Rect(0, 0, 50, 5));

  gfx::Canvas canvas;
  // Painting the layer reaches OnPaint(), and the canvas keeps the call. Its rectangle is the
  // view's current size, not the 300x34 the layer was made with.
  view.layer()->Paint(ui::PaintContext(&canvas, 1.0f));
  ASSERT_EQ(canvas.calls().size(), 1u);
  EXPECT_EQ(canvas.calls()[0].rect, gfx::Rect(0, 0, 50, 5));
}

TEST(ViewLayerTest, RegionsKeepLayersInOrderUnderTheParentAndDropDestroyed) {
  ui::Layer root(ui::LAYER_NOT_DRAWN);
  View view;
  view.SetPaintToLayer();
  root.Add(view.layer());
  auto below = std::make_unique<ui::Layer>();
  auto above = std::make_unique<ui::Layer>();
  // Above is added before below, so the expected order can come only from the regions, not from
  // the order of the calls.
  view.AddLayerToRegion(above.get(), LayerRegion::kAbove);
  view.AddLayerToRegion(below.get(), LayerRegion::kBelow);
  const std::vector<ui::Layer*> in_order{below.get(), view.layer(),
                                         above.get()};
  EXPECT_EQ(view.GetLayersInOrder(), in_order);
  EXPECT_EQ(root.children(), in_order);

  view.RemoveLayerFromRegions(above.get());
  EXPECT_EQ(above->parent(), nullptr);
  // Destroyed while still registered: the view's region list and the parent must both forget it,
  // or they would keep a dangling pointer.
  below.reset();
  EXPECT_EQ(view.GetLayersInOrder(), std::vector<ui::Layer*>{view.layer()});
  EXPECT_EQ(root.children(), std::vector<ui::Layer*>{view.layer()});
}

TEST(ViewLayerTest, ARegionLayerMayOutliveTheView) {
  auto layer = std::make_unique<ui::Layer>();
  {
    View view;
    view.SetPaintToLayer();
    view.AddLayerToRegion(layer.get(), LayerRegion::kBelow);
  }
  // The view is gone by now, so the layer's destruction must find no link back to it.
  layer.reset();
}

class RecreationObserver : public ui::LayerOwner::Observer {
 public:
  void OnLayerRecreated(ui::Layer* old_layer) override {
    old_layers.push_back(old_layer);
  }
  std::vector<ui::Layer*> old_layers;
};

TEST(LayerOwnerTest, RecreateLayerCopiesStateAndTakesTheOldPlace) {
  ui::Layer parent(ui::LAYER_NOT_DRAWN);
  ui::Layer sibling;
  View delegate;
  ui::LayerOwner owner(std::make_unique<ui::Layer>());
  owner.layer()->SetBounds(gfx::Rect(2, 13, 316, 50));
  owner.layer()->SetFillsBoundsOpaquely(false);
  owner.layer()->set_delegate(&delegate);
  parent.Add(owner.layer());
  parent.Add(&sibling);
  RecreationObserver observer;
  owner.AddObserver(&observer);

  ui::Layer* const old_raw = owner.layer();
  // The caller receives the old layer, which stays in the parent until destroyed but gives up its
  // delegate. The new one sits right after it, before the sibling, rather than at the end.
  std::unique_ptr<ui::Layer> old_layer = owner.RecreateLayer();
  owner.RemoveObserver(&observer);
  ASSERT_EQ(old_layer.get(), old_raw);
  EXPECT_EQ(observer.old_layers, std::vector<ui::Layer*>{old_raw});
  ui::Layer* fresh = owner.layer();
  ASSERT_NE(fresh, old_raw);
  EXPECT_EQ(fresh->bounds(), gfx::Rect(2, 13, 316, 50));
  EXPECT_FALSE(fresh->fills_bounds_opaquely());
  EXPECT_EQ(fresh->delegate(), &delegate);
  EXPECT_EQ(old_layer->delegate(), nullptr);
  EXPECT_EQ(parent.children(),
            (std::vector<ui::Layer*>{old_raw, fresh, &sibling}));
  old_layer.reset();
  EXPECT_EQ(parent.children(), (std::vector<ui::Layer*>{fresh, &sibling}));

  ui::LayerOwner empty;
  EXPECT_EQ(empty.RecreateLayer(), nullptr);
}

TEST(FillLayoutTest, ChildrenFillTheContentsAndPreferTheLargestPlusInsets) {
  View host;
  host.SetBorder(CreateEmptyBorder(gfx::Insets::TLBR(1, 2, 3, 4)));
  host.SetLayoutManager(std::make_unique<FillLayout>());
  View* small = host.AddChildView(std::make_unique<View>());
  small->SetPreferredSize(gfx::Size(10, 30));
  View* wide = host.AddChildView(std::make_unique<View>());
  wide->SetPreferredSize(gfx::Size(40, 5));
  // Each dimension takes its own maximum, 40 from wide and 30 from small; the border adds 2 + 4
  // across and 1 + 3 down.
  EXPECT_EQ(host.GetPreferredSize(), gfx::Size(46, 34));
  host.SetBoundsRect(gfx::Rect(5, 5, 100, 50));
  // Child bounds are relative to the host, so its origin (5, 5) plays no part: 100 - 6 by 50 - 4,
  // at the left and top insets.
  EXPECT_EQ(small->bounds(), gfx::Rect(2, 1, 94, 46));
  EXPECT_EQ(wide->bounds(), gfx::Rect(2, 1, 94, 46));
}

TEST(ViewTest, ColourProviderIsTheRootsAndPaintsAreCounted) {
  View root;
  View* child = root.AddChildView(std::make_unique<View>());
  EXPECT_EQ(child->GetColorProvider(), nullptr);
  ui::ColorProvider provider;
  root.SetColorProvider(&provider);
  EXPECT_EQ(child->GetColorProvider(), &provider);
  child->SchedulePaint();
  child->SchedulePaint();
  EXPECT_EQ(child->schedule_paint_count(), 2);
  EXPECT_EQ(root.schedule_paint_count(), 0);
}

}  // namespace
}  // namespace views
