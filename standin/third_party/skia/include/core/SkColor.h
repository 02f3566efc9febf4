// A 32-bit ARGB colour, alpha in the top byte, and its parts.
//
//   SkColor c = SkColorSetA(SK_ColorRED, 0x80);
//   SkColorGetA(c);  // 0x80
//
// A plain value.

#ifndef STANDIN_THIRD_PARTY_SKIA_INCLUDE_CORE_SKCOLOR_H_
#define STANDIN_THIRD_PARTY_SKIA_INCLUDE_CORE_SKCOLOR_H_

#include <stdint.h>

using SkColor = uint32_t;
using SkAlpha = uint8_t;

constexpr SkColor SkColorSetARGB(unsigned a, unsigned r, unsigned g,
                                 unsigned b) {
  return (a << 24) | (r << 16) | (g << 8) | b;
}
constexpr SkAlpha SkColorGetA(SkColor color) {
  return static_cast<SkAlpha>(color >> 24);
}
constexpr SkColor SkColorSetA(SkColor color, unsigned a) {
  return (color & 0x00ffffff) | (a << 24);
}

// The red, green and blue parts.
constexpr uint8_t SkColorGetR(SkColor color) {
  return static_cast<uint8_t>(color >> 16);
}
constexpr uint8_t SkColorGetG(SkColor color) {
  return static_cast<uint8_t>(color >> 8);
}
constexpr uint8_t SkColorGetB(SkColor color) {
  return static_cast<uint8_t>(color);
}

constexpr SkAlpha SK_AlphaOPAQUE = 0xff;
constexpr SkColor SK_ColorTRANSPARENT = 0;
constexpr SkColor SK_ColorBLACK = 0xff000000;
constexpr SkColor SK_ColorWHITE = 0xffffffff;
constexpr SkColor SK_ColorRED = 0xffff0000;

// A colour of float parts, each from 0 to 1.
struct SkColor4f {
  float fR = 0;
  float fG = 0;
  float fB = 0;
  float fA = 0;
  friend constexpr bool operator==(const SkColor4f&,
                                   const SkColor4f&) = default;
};

#endif  // STANDIN_THIRD_PARTY_SKIA_INCLUDE_CORE_SKCOLOR_H_
