// A page for tests of the engine's vremming sites: a main frame with the
// system's content-settings agent, committed on a URL with rules that give
// the page one vremming level (and excepted web features off), and the
// window of each frame, whose session is made with the page's session token
// as soon as the window is.
//
//   VremmingTestPage page({.url = "https://a.com/", .token = 7});
//   blink::LocalDOMWindow& window = page.window();
//   blink::LocalDOMWindow& child = page.AddFrame("https://b.com/");
//
// REQUIRES: a task environment on the test's thread. Pages of different
// tokens may live side by side: each makes its windows' sessions with its
// own token, and the sites stay installed until the last page goes.
// Threading: the test's thread.

#ifndef RENDERER_PALISAR_VREMMING_SITES_TEST_VREMMING_TEST_PAGE_H_
#define RENDERER_PALISAR_VREMMING_SITES_TEST_VREMMING_TEST_PAGE_H_

#include <stdint.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "components/content_settings/core/common/content_settings.h"
#include "components/pelva_palisar/core/common/pelva_palisar_rules.h"
#include "content/public/renderer/render_frame.h"
#include "renderer/palisar/vremming/pelva_session_cache.h"
#include "third_party/blink/renderer/core/frame/local_dom_window.h"

namespace pelva_palisar {

class VremmingTestPage {
 public:
  struct Options {
    std::string url = "https://a.com/";
    uint64_t token = 1;
    VremmingLevel level = VremmingLevel::kBalanced;
    // Web features the page has excepted (off whatever the level).
    std::vector<ContentSettingsType> excepted;
  };

  explicit VremmingTestPage(const Options& options);
  VremmingTestPage(const VremmingTestPage&) = delete;
  VremmingTestPage& operator=(const VremmingTestPage&) = delete;
  ~VremmingTestPage();

  content::RenderFrame& main_frame() { return *frames_.front(); }
  // The main frame's current window.
  blink::LocalDOMWindow& window() { return *main_window_; }
  PelvaSessionCache& cache() { return CacheOf(window()); }

  // A subframe of the main frame committed on `url` with the page's rules;
  // its window.
  blink::LocalDOMWindow& AddFrame(std::string_view url);
  // Commits the main frame's URL again: a new window (the old one is
  // detached and kept).
  blink::LocalDOMWindow& Reload();

  static PelvaSessionCache& CacheOf(blink::LocalDOMWindow& window);

 private:
  blink::LocalDOMWindow& MakeWindow(content::RenderFrame& frame);
  void Commit(content::RenderFrame& frame, std::string_view url);

  // Pages alive now.
  static int live_pages_;

  const Options options_;
  const RendererContentSettingRules rules_;
  // Parents before their children.
  std::vector<std::unique_ptr<content::RenderFrame>> frames_;
  // Every window made, detached ones too.
  std::vector<std::unique_ptr<blink::LocalDOMWindow>> windows_;
  blink::LocalDOMWindow* main_window_ = nullptr;
};

// The protection cases each site's read-backs are tested over: the page's
// level, whether it excepts the site's web-compat type, and whether the
// values the page reads change.
struct ProtectionCase {
  VremmingLevel level;
  bool excepted;
  bool changed;
};
inline constexpr ProtectionCase kProtectionCases[] = {
    {VremmingLevel::kBalanced, false, true},
    {VremmingLevel::kMaximum, false, true},
    {VremmingLevel::kMaximum, true, false},
    {VremmingLevel::kOff, false, false},
};

// A page on a.com of the case, excepting `type` when the case does.
VremmingTestPage::Options OptionsFor(const ProtectionCase& c,
                                     ContentSettingsType type);

}  // namespace pelva_palisar

#endif  // RENDERER_PALISAR_VREMMING_SITES_TEST_VREMMING_TEST_PAGE_H_
