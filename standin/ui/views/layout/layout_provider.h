// The platform's layout distances by metric number.
//
//   views::LayoutProvider::Get()->GetDistanceMetric(
//       views::DISTANCE_RELATED_CONTROL_HORIZONTAL);
//
// Threading: the UI thread.

#ifndef STANDIN_UI_VIEWS_LAYOUT_LAYOUT_PROVIDER_H_
#define STANDIN_UI_VIEWS_LAYOUT_LAYOUT_PROVIDER_H_

namespace views {

inline constexpr int DISTANCE_RELATED_CONTROL_HORIZONTAL = 4114;

class LayoutProvider {
 public:
  static LayoutProvider* Get();
  // 0 for a metric the stand-in does not know.
  int GetDistanceMetric(int metric) const;
};

}  // namespace views

#endif  // STANDIN_UI_VIEWS_LAYOUT_LAYOUT_PROVIDER_H_
