// The process-wide layout provider: distances by metric number and corner
// radii by emphasis. The provider constructed last is the current one
// until it is destroyed; without one, Get() answers with the views
// defaults.
//
//   views::LayoutProvider::Get()->GetDistanceMetric(
//       views::DISTANCE_RELATED_CONTROL_HORIZONTAL);
//   views::LayoutProvider::Get()->GetCornerRadiusMetric(
//       views::Emphasis::kHigh);
//
// Threading: the UI thread.

#ifndef STANDIN_UI_VIEWS_LAYOUT_LAYOUT_PROVIDER_H_
#define STANDIN_UI_VIEWS_LAYOUT_LAYOUT_PROVIDER_H_

#include "ui/gfx/geometry/size.h"

namespace views {

inline constexpr int DISTANCE_DIALOG_CONTENT_MARGIN_BOTTOM_CONTROL = 4102;
inline constexpr int DISTANCE_RELATED_CONTROL_HORIZONTAL = 4114;
inline constexpr int DISTANCE_RELATED_BUTTON_HORIZONTAL = 4113;
inline constexpr int DISTANCE_RELATED_LABEL_HORIZONTAL = 4116;
inline constexpr int DISTANCE_UNRELATED_CONTROL_HORIZONTAL = 4119;

// How much a shape stands out; rounder corners for more emphasis.
enum class Emphasis {
  kNone = 0,
  kLow = 1,
  kMedium = 2,
  kHigh = 3,
  kMaximum = 4,
};

class LayoutProvider {
 public:
  // Becomes the current provider.
  LayoutProvider();
  LayoutProvider(const LayoutProvider&) = delete;
  LayoutProvider& operator=(const LayoutProvider&) = delete;
  // Clears the current provider when it is this one.
  virtual ~LayoutProvider();

  // The current provider; the views defaults when none is installed.
  static LayoutProvider* Get();

  // 0 for a metric the stand-in does not know.
  virtual int GetDistanceMetric(int metric) const;
  // kMaximum is half the smaller side of `size`.
  // REQUIRES: `emphasis` is one of the enumerators (checked).
  virtual int GetCornerRadiusMetric(Emphasis emphasis,
                                    const gfx::Size& size = gfx::Size()) const;

 private:
  struct DefaultTag {};
  // The fallback Get() answers with; never current.
  explicit LayoutProvider(DefaultTag);
};

}  // namespace views

#endif  // STANDIN_UI_VIEWS_LAYOUT_LAYOUT_PROVIDER_H_
