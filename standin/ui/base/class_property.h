// A typed key of a value kept on an object (a view's margins, say). Keys
// are compared by address.
//
//   inline constexpr ui::ClassProperty<gfx::Insets*> kMarginsKeyData{"kMarginsKey"};
//
// A constant.

#ifndef STANDIN_UI_BASE_CLASS_PROPERTY_H_
#define STANDIN_UI_BASE_CLASS_PROPERTY_H_

namespace ui {

template <typename T>
struct ClassProperty {
  const char* name;
};

}  // namespace ui

#endif  // STANDIN_UI_BASE_CLASS_PROPERTY_H_
