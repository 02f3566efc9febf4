// A soft drop shadow under a view with rounded corners. The shadow paints
// a layer of its own, kept in the view's layer region below the view's
// layer and following the view's bounds, grown by the shadow's margin.
// Shadows with the same offset, blur and colour share one cached list of
// shadow values, kept for the process's life.
//
//   shadow_ = std::make_unique<LocationBarShadow>(this, /*corner_radius=*/8,
//                                                 0, 1, 8, color);
//
// The view may go first (the shadow then forgets it) or last.
// Threading: the UI thread.

#ifndef BROWSER_UI_VIEWS_LOCATION_BAR_LOCATION_BAR_SHADOW_H_
#define BROWSER_UI_VIEWS_LOCATION_BAR_LOCATION_BAR_SHADOW_H_

#include <cstddef>

#include "base/scoped_observation.h"
#include "third_party/skia/include/core/SkColor.h"
#include "ui/compositor/layer_delegate.h"
#include "ui/compositor/layer_owner.h"
#include "ui/gfx/geometry/insets.h"
#include "ui/gfx/shadow_value.h"
#include "ui/views/view_observer.h"

namespace views {
class View;
}

class LocationBarShadow : public ui::LayerDelegate,
                          public ui::LayerOwner::Observer,
                          public views::ViewObserver {
 public:
  // `view` casts the shadow; it gets a layer when it has none.
  LocationBarShadow(views::View* view,
                    int corner_radius,
                    int x_offset,
                    int y_offset,
                    int blur,
                    SkColor color);
  LocationBarShadow(const LocationBarShadow&) = delete;
  LocationBarShadow& operator=(const LocationBarShadow&) = delete;
  ~LocationBarShadow() override;

  // The owner of the shadow's own layer.
  ui::LayerOwner* layer_owner() { return &layer_owner_; }
  ui::Layer* layer() { return layer_owner_.layer(); }
  // Shows or hides the shadow's layer.
  void SetVisible(bool visible) { layer()->SetVisible(visible); }
  bool GetVisible() const { return layer_owner_.layer()->visible(); }
  // The cached list this shadow draws; shared by equal parameters.
  const gfx::ShadowValues* shadow_values() const { return shadow_values_; }

  // The number of distinct parameter sets cached so far.
  static size_t GetShadowCacheSizeForTesting();

  // ui::LayerDelegate:
  void OnPaintLayer(const ui::PaintContext& context) override;

  // ui::LayerOwner::Observer:
  void OnLayerRecreated(ui::Layer* old_layer) override;

  // views::ViewObserver:
  void OnViewBoundsChanged(views::View* observed_view) override;
  void OnViewIsDeleting(views::View* observed_view) override;

 private:
  void UpdateLayerBounds();

  ui::LayerOwner layer_owner_;
  views::View* view_;
  const int corner_radius_;
  const gfx::ShadowValues* shadow_values_;
  const gfx::Insets extra_insets_;
  base::ScopedObservation<ui::LayerOwner, ui::LayerOwner::Observer>
      layer_owner_observation_{this};
  base::ScopedObservation<views::View, views::ViewObserver> view_observation_{
      this};
};

#endif  // BROWSER_UI_VIEWS_LOCATION_BAR_LOCATION_BAR_SHADOW_H_
