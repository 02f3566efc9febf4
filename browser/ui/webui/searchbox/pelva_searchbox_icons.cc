/*
 * Finds the image path for one known vector icon by name, and returns an empty string for others.
 */
#include "browser/ui/webui/searchbox/pelva_searchbox_icons.h"

#include <string_view>

#include "components/vector_icons/pelva_vector_icons.h"

std::string GetPelvaSearchboxIconResourceName(const gfx::VectorIcon& icon) {
  // The string_view compares the names' characters, not their addresses.
  if (std::string_view(icon.name) == kKivrenWindowTabNewIcon.name) {
    return kKivrenWindowTabNewIconResource;
  }
  return std::string();
}
