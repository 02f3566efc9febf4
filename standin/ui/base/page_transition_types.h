// How a navigation came about: a core type in the low byte and qualifier
// bits above it.
//
//   ui::PageTransition t = ui::PageTransitionFromInt(
//       ui::PAGE_TRANSITION_LINK | ui::PAGE_TRANSITION_CLIENT_REDIRECT);
//
// Plain values; any thread.

#ifndef STANDIN_UI_BASE_PAGE_TRANSITION_TYPES_H_
#define STANDIN_UI_BASE_PAGE_TRANSITION_TYPES_H_

#include <cstdint>

namespace ui {

enum PageTransition : uint32_t {
  PAGE_TRANSITION_LINK = 0,
  PAGE_TRANSITION_TYPED = 1,
  // The browser made the address for the user (a search for some text).
  PAGE_TRANSITION_GENERATED = 5,
  // A top-level page the browser opened without the user asking for it.
  PAGE_TRANSITION_AUTO_TOPLEVEL = 6,
  // The user submitted a form.
  PAGE_TRANSITION_FORM_SUBMIT = 7,
  PAGE_TRANSITION_CORE_MASK = 0xFF,
  // The user started the navigation from the address bar (or a page's
  // stand-in for it).
  PAGE_TRANSITION_FROM_ADDRESS_BAR = 0x02000000,
  // The navigation was started by the page (script, meta refresh) or by the
  // browser on its behalf.
  PAGE_TRANSITION_CLIENT_REDIRECT = 0x40000000,
  PAGE_TRANSITION_SERVER_REDIRECT = 0x80000000,
  PAGE_TRANSITION_IS_REDIRECT_MASK = 0xC0000000,
};

constexpr PageTransition PageTransitionFromInt(uint32_t value) {
  return static_cast<PageTransition>(value);
}

// Whether `type`'s core type is `target`'s.
constexpr bool PageTransitionCoreTypeIs(PageTransition type,
                                        PageTransition target) {
  return (type & PAGE_TRANSITION_CORE_MASK) ==
         (target & PAGE_TRANSITION_CORE_MASK);
}

}  // namespace ui

#endif  // STANDIN_UI_BASE_PAGE_TRANSITION_TYPES_H_
