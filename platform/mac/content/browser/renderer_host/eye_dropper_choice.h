// Which eye dropper a colour input opens (while the platform's feature
// "EyeDropper" is on): the system's colour sampler from macOS 10.15, the
// platform's views eye dropper (opened for the frame's top-level view and
// window, as on other desktop systems) below.
//
//   content::OpenEyeDropper(callback);
//
// Threading: the UI thread.

#ifndef PLATFORM_MAC_CONTENT_BROWSER_RENDERER_HOST_EYE_DROPPER_CHOICE_H_
#define PLATFORM_MAC_CONTENT_BROWSER_RENDERER_HOST_EYE_DROPPER_CHOICE_H_

#include <stdint.h>

#include <functional>
#include <optional>

namespace content {

enum class EyeDropperKind { kColorSampler, kViewsEyeDropper };

// Opens the eye dropper of this system; `picked` gets the colour, or
// nullopt when the user cancels. Returns which one opened.
EyeDropperKind OpenEyeDropper(
    std::function<void(std::optional<uint32_t>)> picked);

}  // namespace content

#endif  // PLATFORM_MAC_CONTENT_BROWSER_RENDERER_HOST_EYE_DROPPER_CHOICE_H_
