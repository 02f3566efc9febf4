// A colour given either as ARGB or as an id of the colour provider.
//
//   ui::ColorVariant color = SkColorSetARGB(0xFF, 0x20, 0x4A, 0xE3);
//   color.ResolveToSkColor(view->GetColorProvider());
//
// A plain value.

#ifndef STANDIN_UI_COLOR_COLOR_VARIANT_H_
#define STANDIN_UI_COLOR_COLOR_VARIANT_H_

#include <optional>
#include <variant>

#include "third_party/skia/include/core/SkColor.h"
#include "ui/color/color_id.h"
#include "ui/color/color_provider.h"

namespace ui {

class ColorVariant {
 public:
  ColorVariant() = default;
  // Not explicit: either kind stands where a variant is asked for.
  ColorVariant(SkColor color) : value_(color) {}   // NOLINT
  ColorVariant(ColorId id) : value_(id) {}         // NOLINT

  std::optional<SkColor> GetSkColor() const {
    return std::holds_alternative<SkColor>(value_)
               ? std::optional<SkColor>(std::get<SkColor>(value_))
               : std::nullopt;
  }
  std::optional<ColorId> GetColorId() const {
    return std::holds_alternative<ColorId>(value_)
               ? std::optional<ColorId>(std::get<ColorId>(value_))
               : std::nullopt;
  }
  // An id through `provider`; the placeholder colour without one.
  SkColor ResolveToSkColor(const ColorProvider* provider) const {
    if (const auto color = GetSkColor()) {
      return *color;
    }
    return provider ? provider->GetColor(std::get<ColorId>(value_))
                    : kPlaceholderColor;
  }

  friend bool operator==(const ColorVariant&, const ColorVariant&) = default;

 private:
  std::variant<SkColor, ColorId> value_ = SK_ColorTRANSPARENT;
};

}  // namespace ui

#endif  // STANDIN_UI_COLOR_COLOR_VARIANT_H_
