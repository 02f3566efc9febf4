// The system's answers at the engine's navigator, screen, font, timing,
// plugin and connection-pool sites: each hook finds the context's session
// cache and hands the platform's value to the vremming library.
//
//   pelva_palisar::InstallPelvaVremmingSiteHooks();  // at renderer start
//
// Threading: each hook runs on its context's thread; the hooks keep no
// state of their own (the pool registry has its lock).

#ifndef RENDERER_PALISAR_VREMMING_HOOKS_PELVA_VREMMING_SITE_HOOKS_H_
#define RENDERER_PALISAR_VREMMING_HOOKS_PELVA_VREMMING_SITE_HOOKS_H_

#include "third_party/blink/renderer/core/frame/vremming_site_hooks.h"

namespace pelva_palisar {

// Where a hook takes a real value, it is the engine's own reading, and the result is what the page
// gets in its place, so a page without protection can be given that value unchanged. The window
// and screen hooks have to agree with each other, since a page can compare their answers or feed
// one back into a move.
class PelvaVremmingSiteHooks : public blink::VremmingSiteHooks {
 public:
  int HardwareConcurrency(blink::ExecutionContext& context, int real) override;
  float DeviceMemory(blink::ExecutionContext& context, float real) override;
  std::vector<std::string> Languages(blink::ExecutionContext& context,
                                     std::vector<std::string> real) override;
  std::string UserAgent(blink::ExecutionContext& context,
                        std::string real) override;
  bool AllowKeyboard(blink::ExecutionContext& context) override;
  // No context comes in here, so the answer cannot come from a page's session cache.
  bool ShouldInstallNavigatorAttribute(std::string_view name) override;
  bool GlobalPrivacyControl() override;
  std::optional<std::u16string> UsbSerialNumber(
      blink::ExecutionContext& context,
      std::optional<std::u16string> real) override;
  std::vector<size_t> MediaDeviceOrder(blink::ExecutionContext& context,
                                       size_t count) override;
  // Edits the engine's list in place, so the caller sees the result in the vector it passed.
  void UpdatePluginList(blink::LocalDOMWindow& window,
                        std::vector<blink::PluginData>& plugins) override;
  bool IsFontFamilyAllowed(blink::ExecutionContext& context,
                           std::u16string_view family,
                           uint32_t family_hash) override;

  gfx::Point WindowScreenPosition(
      blink::LocalDOMWindow& window,
      const blink::WindowGeometryData& real) override;
  gfx::Size WindowOuterSize(blink::LocalDOMWindow& window,
                            const blink::WindowGeometryData& real) override;
  // Turns a position in the page's shown coordinates into a real one. If the page reads 5 while
  // the window is really at 100, a request for 35 has to give 130.
  gfx::Point MoveToTarget(blink::LocalDOMWindow& window,
                          gfx::Point requested,
                          const blink::WindowGeometryData& real) override;
  gfx::Size ResizeToTarget(blink::LocalDOMWindow& window,
                           gfx::Size requested,
                           const blink::WindowGeometryData& real) override;
  std::optional<gfx::Rect> ScreenRect(
      blink::LocalDOMWindow& window,
      const blink::WindowGeometryData& real) override;
  // Changes geometry in place; a field the page did not request stays empty.
  void WindowOpenGeometry(blink::LocalDOMWindow& opener,
                          const blink::WindowGeometryData& opener_real,
                          blink::WindowOpenGeometryData& geometry) override;
  // Called for one axis at a time. With protection, a client coordinate of 10 at zoom 1.5 gives 15
  // plus the page's offset for that axis.
  int PointerScreenCoordinate(blink::LocalDOMWindow& window,
                              bool vertical,
                              int client_coordinate,
                              double zoom_factor,
                              int real_screen_coordinate) override;

  int64_t TimeClampResolutionMicroseconds(bool cross_origin_isolated) override;
  base::TimeDelta RoundTimeDelta(base::TimeDelta delta) override;
  // The result is in seconds, unlike the whole-millisecond timestamps: 1,900 microseconds gives
  // 0.001.
  double ProcessingDurationSeconds(base::TimeDelta duration) override;

  // The slot goes into the caller's own pointer, so it lives as long as the caller keeps held.
  bool TakePoolSlotForConnect(
      blink::ExecutionContext& context,
      blink::ConnectionPoolKind kind,
      std::unique_ptr<blink::ConnectionPoolSlot>& held) override;
};

// Installs one process-wide instance; idempotent.
void InstallPelvaVremmingSiteHooks();

}  // namespace pelva_palisar

#endif  // RENDERER_PALISAR_VREMMING_HOOKS_PELVA_VREMMING_SITE_HOOKS_H_
