/*
 * Holds the single installed factory and the base part of the views it makes; Create hands its two
 * arguments to the factory unchanged.
 */
#include "browser/ui/tabs/shared_pinned_tab_dummy_view.h"

#include <utility>

namespace {

SharedPinnedTabDummyView::Factory g_factory = nullptr;

}  // namespace

SharedPinnedTabDummyView::SharedPinnedTabDummyView(
    content::WebContents* shared_contents,
    content::WebContents* dummy_contents)
    : shared_contents_(shared_contents), dummy_contents_(dummy_contents) {}

SharedPinnedTabDummyView::~SharedPinnedTabDummyView() = default;

// static
void SharedPinnedTabDummyView::Create(content::WebContents* shared_contents,
                                      content::WebContents* dummy_contents) {
  if (g_factory) {
    g_factory(shared_contents, dummy_contents);
  }
}

// static
SharedPinnedTabDummyView::Factory SharedPinnedTabDummyView::SetFactory(
    Factory factory) {
  // Swaps and returns in one step, so a caller can put the former factory back later.
  return std::exchange(g_factory, factory);
}
