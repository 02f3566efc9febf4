// What a shape is filled or stroked with instead of a flat colour: here a
// linear gradient, kept as it was made so that tests read it.
//
//   SkPoint points[] = {SkPoint::Make(0, 0), SkPoint::Make(60, 60)};
//   flags.setShader(cc::PaintShader::MakeLinearGradient(
//       points, colors, positions, 3, SkTileMode::kClamp));
//
// Immutable once made; shared. Threading: any.

#ifndef STANDIN_CC_PAINT_PAINT_SHADER_H_
#define STANDIN_CC_PAINT_PAINT_SHADER_H_

#include <memory>
#include <vector>

#include "third_party/skia/include/core/SkColor.h"
#include "third_party/skia/include/core/SkPoint.h"
#include "third_party/skia/include/core/SkTileMode.h"

namespace cc {

class PaintShader {
 public:
  enum class Type { kLinearGradient };

  // From `points[0]` to `points[1]`, `count` stops of `colors` at
  // `positions` (fractions of the way; null: evenly spread).
  static std::shared_ptr<const PaintShader> MakeLinearGradient(
      const SkPoint points[2],
      const SkColor4f* colors,
      const float* positions,
      int count,
      SkTileMode mode);

  Type type() const { return type_; }
  const SkPoint& start() const { return start_; }
  const SkPoint& end() const { return end_; }
  const std::vector<SkColor4f>& colors() const { return colors_; }
  const std::vector<float>& positions() const { return positions_; }
  SkTileMode tile_mode() const { return tile_mode_; }

 private:
  PaintShader() = default;

  Type type_ = Type::kLinearGradient;
  SkPoint start_;
  SkPoint end_;
  std::vector<SkColor4f> colors_;
  std::vector<float> positions_;
  SkTileMode tile_mode_ = SkTileMode::kClamp;
};

inline std::shared_ptr<const PaintShader> PaintShader::MakeLinearGradient(
    const SkPoint points[2],
    const SkColor4f* colors,
    const float* positions,
    int count,
    SkTileMode mode) {
  std::shared_ptr<PaintShader> shader(new PaintShader());
  shader->start_ = points[0];
  shader->end_ = points[1];
  shader->colors_.assign(colors, colors + count);
  for (int i = 0; i < count; ++i) {
    shader->positions_.push_back(
        positions ? positions[i]
                  : (count > 1 ? static_cast<float>(i) / (count - 1) : 0.0f));
  }
  shader->tile_mode_ = mode;
  return shader;
}

}  // namespace cc

#endif  // STANDIN_CC_PAINT_PAINT_SHADER_H_
