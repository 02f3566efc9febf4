/*
 * Paints a rounded shadow into a textured layer that this class owns and keeps below the view's
 * layer. The constructor looks up the shared shadow values, attaches the layer to the view's
 * region and sets its bounds; later bounds changes of the view set them again. Once the view is
 * being deleted, view_ is null and both UpdateLayerBounds and OnLayerRecreated return early.
 */
#include "browser/ui/views/location_bar/location_bar_shadow.h"

#include <map>
#include <memory>
#include <tuple>

#include "base/check.h"
#include "base/no_destructor.h"
#include "cc/paint/paint_flags.h"
#include "ui/compositor/layer.h"
#include "ui/compositor/paint_context.h"
#include "ui/gfx/canvas.h"
#include "ui/gfx/geometry/rect.h"
#include "ui/gfx/skia_paint_util.h"
#include "ui/views/view.h"

namespace {

// Offset x, offset y, blur, colour (compared as an unsigned number).
using ShadowKey = std::tuple<int, int, int, SkColor>;

std::map<ShadowKey, gfx::ShadowValues>& ShadowCache() {
  static base::NoDestructor<std::map<ShadowKey, gfx::ShadowValues>> cache;
  return *cache;
}

// Map nodes do not move, so the list stays where the shadows point.
const gfx::ShadowValues* GetShadowValues(int x_offset,
                                         int y_offset,
                                         int blur,
                                         SkColor color) {
  // An existing entry is left untouched, so the list is filled once, while it is still empty, and
  // never grows beyond one shadow.
  auto [it, inserted] =
      ShadowCache().try_emplace(ShadowKey(x_offset, y_offset, blur, color));
  if (inserted) {
    // The blur is doubled on the way in: a parameter of 8 is stored as 16.
    it->second.emplace_back(gfx::Vector2d(x_offset, y_offset), 2.0 * blur,
                            color);
  }
  return &it->second;
}

}  // namespace

LocationBarShadow::LocationBarShadow(views::View* view,
                                     int corner_radius,
                                     int x_offset,
                                     int y_offset,
                                     int blur,
                                     SkColor color)
    : layer_owner_(std::make_unique<ui::Layer>(ui::LAYER_TEXTURED)),
      view_(view),
      corner_radius_(corner_radius),
      shadow_values_(GetShadowValues(x_offset, y_offset, blur, color)),
      extra_insets_(0) {
  CHECK(view_);
  // UpdateLayerBounds reads the view's layer and would return early without one.
  if (!view_->layer()) {
    view_->SetPaintToLayer();
  }
  layer()->set_delegate(this);
  // The area around the shadow and its corners stays see-through, so the layer must not claim to
  // be opaque.
  layer()->SetFillsBoundsOpaquely(false);
  view_->AddLayerToRegion(layer(), views::LayerRegion::kBelow);
  view_observation_.Observe(view_);
  layer_owner_observation_.Observe(&layer_owner_);
  UpdateLayerBounds();
}

LocationBarShadow::~LocationBarShadow() {
  view_observation_.Reset();
  layer_owner_observation_.Reset();
  // The layer going takes it out of the view's regions.
}

// static
size_t LocationBarShadow::GetShadowCacheSizeForTesting() {
  return ShadowCache().size();
}

void LocationBarShadow::OnPaintLayer(const ui::PaintContext& context) {
  if (!shadow_values_ || shadow_values_->empty()) {
    return;
  }
  ui::PaintRecorder recorder(context, layer()->size());
  cc::PaintFlags flags;
  flags.setAntiAlias(true);
  flags.setLooper(gfx::CreateShadowDrawLooper(*shadow_values_));
  gfx::Rect shape(layer()->size());
  // Takes back the margin that UpdateLayerBounds applied, which lands the shape on the view's own
  // size. The two must use the same values.
  shape.Inset(gfx::ShadowValue::GetMargin(*shadow_values_));
  recorder.canvas()->DrawRoundRect(shape, corner_radius_, flags);
}

void LocationBarShadow::OnLayerRecreated(ui::Layer* old_layer) {
  if (!view_) {
    return;
  }
  view_->RemoveLayerFromRegions(old_layer);
  // Ends the watch on the layer owner, so a second recreation does not come back here.
  layer_owner_observation_.Reset();
}

void LocationBarShadow::OnViewBoundsChanged(views::View* observed_view) {
  UpdateLayerBounds();
}

void LocationBarShadow::OnViewIsDeleting(views::View* observed_view) {
  view_observation_.Reset();
  layer_owner_observation_.Reset();
  view_ = nullptr;
}

void LocationBarShadow::UpdateLayerBounds() {
  if (!view_ || !view_->layer() || !layer()) {
    return;
  }
  gfx::Rect bounds = view_->layer()->bounds();
  bounds.Outset(gfx::ShadowValue::GetMargin(*shadow_values_));
  bounds.Outset(extra_insets_);
  layer()->SetBounds(bounds);
}
