/*
 * Answers the engine's questions about protected values by passing them to the vremming library,
 * translating between the engine's types and the library's on the way. Most hooks take the real
 * value, look up the context's session cache through CacheOf and return what the library makes of
 * both; a null cache leaves the real value in place. Hooks without a context give one answer for
 * all pages. Connection slots are the exception to this stateless pattern: the engine's object
 * keeps the slot between calls and hands it back on a reconnect. The hooks take effect once
 * InstallPelvaVremmingSiteHooks has registered them.
 */
#include "renderer/palisar/vremming_hooks/pelva_vremming_site_hooks.h"

#include <numeric>
#include <utility>

#include "base/no_destructor.h"
#include "renderer/palisar/vremming/connection_pool.h"
#include "renderer/palisar/vremming/font_vremming.h"
#include "renderer/palisar/vremming/navigator_vremming.h"
#include "renderer/palisar/vremming/plugin_vremming.h"
#include "renderer/palisar/vremming/screen_vremming.h"
#include "renderer/palisar/vremming/time_rounding.h"
#include "renderer/palisar/vremming_sites/pelva_vremming_session.h"
#include "third_party/blink/renderer/core/execution_context/vremming_session.h"
#include "third_party/blink/renderer/core/frame/local_dom_window.h"
#include "url/url_constants.h"

namespace pelva_palisar {
namespace {

// The context's cache; null while no sessions are installed (every site
// then answers the platform's value).
PelvaSessionCache* CacheOf(blink::ExecutionContext& context) {
  // The cache belongs to the session, so the pointer returned here is used within a single hook
  // call and not kept.
  blink::VremmingSession* session = blink::GetVremmingSession(context);
  // Every session is a PelvaVremmingSession.
  return session ? &static_cast<PelvaVremmingSession*>(session)->cache()
                 : nullptr;
}

// The library's slot, owned by a channel or an event source.
class HeldPoolSlot : public blink::ConnectionPoolSlot {
 public:
  // Takes over the slot, whose lifetime becomes that of this holder. The engine sees only the base
  // class and can drop the slot without knowing the library's type.
  explicit HeldPoolSlot(PoolSlot slot) : slot(std::move(slot)) {}
  PoolSlot slot;
};

VremmingPlugin ToVremming(blink::PluginData plugin) {
  VremmingPlugin out{.name = std::move(plugin.name),
                     .file_name = std::move(plugin.filename),
                     .description = std::move(plugin.description)};
  // Only the first extension is carried over. On the way back ToBlink writes exactly one, so a
  // list of {u"pdf"} returns as it was, while an empty list returns as {u""}.
  for (blink::PluginMimeTypeData& mime : plugin.mime_types) {
    // The engine's PDF entries have one extension each.
    out.mime_types.push_back(
        {.type = std::move(mime.type),
         .description = std::move(mime.description),
         .extension = mime.extensions.empty() ? std::u16string()
                                              : std::move(mime.extensions[0])});
  }
  return out;
}

blink::PluginData ToBlink(VremmingPlugin plugin) {
  blink::PluginData out{.name = std::move(plugin.name),
                        .filename = std::move(plugin.file_name),
                        .description = std::move(plugin.description)};
  for (VremmingMimeType& mime : plugin.mime_types) {
    out.mime_types.push_back({.type = std::move(mime.type),
                              .description = std::move(mime.description),
                              .extensions = {std::move(mime.extension)}});
  }
  return out;
}

}  // namespace

int PelvaVremmingSiteHooks::HardwareConcurrency(
    blink::ExecutionContext& context,
    int real) {
  return VremmeHardwareConcurrency(CacheOf(context), real);
}

float PelvaVremmingSiteHooks::DeviceMemory(blink::ExecutionContext& context,
                                           float real) {
  return VremmeDeviceMemory(CacheOf(context), real);
}

std::vector<std::string> PelvaVremmingSiteHooks::Languages(
    blink::ExecutionContext& context,
    std::vector<std::string> real) {
  return VremmeLanguages(CacheOf(context), std::move(real));
}

std::string PelvaVremmingSiteHooks::UserAgent(blink::ExecutionContext& context,
                                              std::string real) {
  return VremmeUserAgent(CacheOf(context), std::move(real));
}

bool PelvaVremmingSiteHooks::AllowKeyboard(blink::ExecutionContext& context) {
  // The namespace is needed: inside this method the plain name finds the member, which hides the
  // library's function.
  return pelva_palisar::AllowKeyboard(CacheOf(context));
}

bool PelvaVremmingSiteHooks::ShouldInstallNavigatorAttribute(
    std::string_view name) {
  // Unqualified, this would call the method itself without end. There is no context here, so the
  // answer cannot depend on a page's level or site.
  return pelva_palisar::ShouldInstallNavigatorAttribute(name);
}

bool PelvaVremmingSiteHooks::GlobalPrivacyControl() {
  return GlobalPrivacyControlEnabled();
}

std::optional<std::u16string> PelvaVremmingSiteHooks::UsbSerialNumber(
    blink::ExecutionContext& context,
    std::optional<std::u16string> real) {
  return VremmeUsbSerialNumber(CacheOf(context), real);
}

std::vector<size_t> PelvaVremmingSiteHooks::MediaDeviceOrder(
    blink::ExecutionContext& context,
    size_t count) {
  // Starts from the identity, {0, 1, 2, 3, 4} for five devices, which the library permutes in
  // place. Without a cache the identity goes back and the devices keep their order; a count of 0
  // gives an empty list.
  std::vector<size_t> order(count);
  std::iota(order.begin(), order.end(), 0);
  VremmeMediaDeviceOrder(CacheOf(context), order);
  return order;
}

void PelvaVremmingSiteHooks::UpdatePluginList(
    blink::LocalDOMWindow& window,
    std::vector<blink::PluginData>& plugins) {
  std::vector<VremmingPlugin> list;
  for (blink::PluginData& plugin : plugins) {
    list.push_back(ToVremming(std::move(plugin)));
  }
  VremmePluginList(CacheOf(window), list);
  // The entries were moved from above, and the library may have changed their number (five can
  // become seven or two), so the vector is emptied and rebuilt instead of being assigned by index.
  plugins.clear();
  for (VremmingPlugin& plugin : list) {
    plugins.push_back(ToBlink(std::move(plugin)));
  }
}

bool PelvaVremmingSiteHooks::IsFontFamilyAllowed(
    blink::ExecutionContext& context,
    std::u16string_view family,
    uint32_t family_hash) {
  blink::WebContentSettingsClient* client =
      FindContentSettingsClient(&context, /*require_rules=*/true);
  PelvaSessionCache* cache = CacheOf(context);
  // The library takes the cache by reference here, and the reduce-language flag is read from the
  // client, so both must exist. If either is missing the family is allowed, as on a page without
  // protection.
  if (!client || !cache) {
    return true;
  }
  return pelva_palisar::IsFontFamilyAllowed(
      *cache, client->ReduceLanguageEnabled(), family, family_hash);
}

gfx::Point PelvaVremmingSiteHooks::WindowScreenPosition(
    blink::LocalDOMWindow& window,
    const blink::WindowGeometryData& real) {
  return VremmeWindowScreenPosition(CacheOf(window), real.screen_position);
}

gfx::Size PelvaVremmingSiteHooks::WindowOuterSize(
    blink::LocalDOMWindow& window,
    const blink::WindowGeometryData& real) {
  return VremmeWindowOuterSize(CacheOf(window), real.viewport_size,
                               real.outer_size);
}

gfx::Point PelvaVremmingSiteHooks::MoveToTarget(
    blink::LocalDOMWindow& window,
    gfx::Point requested,
    const blink::WindowGeometryData& real) {
  return WindowMoveToTarget(CacheOf(window), requested, real.screen_position);
}

gfx::Size PelvaVremmingSiteHooks::ResizeToTarget(
    blink::LocalDOMWindow& window,
    gfx::Size requested,
    const blink::WindowGeometryData& real) {
  return WindowResizeToTarget(CacheOf(window), requested, real.viewport_size,
                              real.outer_size);
}

std::optional<gfx::Rect> PelvaVremmingSiteHooks::ScreenRect(
    blink::LocalDOMWindow& window,
    const blink::WindowGeometryData& real) {
  // The real screen rectangle is not passed in, so an empty result leaves the engine to use its
  // own.
  return VremmeScreenRect(CacheOf(window), real.viewport_size);
}

void PelvaVremmingSiteHooks::WindowOpenGeometry(
    blink::LocalDOMWindow& opener,
    const blink::WindowGeometryData& opener_real,
    blink::WindowOpenGeometryData& geometry) {
  // Qualified because the method's own name hides the struct of the same name.
  pelva_palisar::WindowOpenGeometry given{.left = geometry.left,
                                          .top = geometry.top,
                                          .width = geometry.width,
                                          .height = geometry.height};
  VremmeWindowOpenGeometry(CacheOf(opener), opener_real.screen_position,
                           opener_real.viewport_size, given);
  // The library edits its copy, so the result has to be written back. This replaces the whole
  // struct: a field added to it must be carried through here in both directions.
  geometry = {.left = given.left,
              .top = given.top,
              .width = given.width,
              .height = given.height};
}

// The two axes use separate keys, chosen by vertical; the caller has to pass the client and screen
// coordinates of that same axis.
int PelvaVremmingSiteHooks::PointerScreenCoordinate(
    blink::LocalDOMWindow& window,
    bool vertical,
    int client_coordinate,
    double zoom_factor,
    int real_screen_coordinate) {
  // Only a window in a frame has a zoom to scale by.
  return VremmeScreenCoordinate(
      window.GetFrame() ? CacheOf(window) : nullptr,
      vertical ? kPointerScreenYKey : kPointerScreenXKey, client_coordinate,
      zoom_factor, real_screen_coordinate);
}

int64_t PelvaVremmingSiteHooks::TimeClampResolutionMicroseconds(
    bool cross_origin_isolated) {
  return pelva_palisar::TimeClampResolutionMicroseconds(cross_origin_isolated);
}

base::TimeDelta PelvaVremmingSiteHooks::RoundTimeDelta(base::TimeDelta delta) {
  return RoundTimeDeltaToMilliseconds(delta);
}

double PelvaVremmingSiteHooks::ProcessingDurationSeconds(
    base::TimeDelta duration) {
  return CoarsenProcessingDurationSeconds(duration);
}

bool PelvaVremmingSiteHooks::TakePoolSlotForConnect(
    blink::ExecutionContext& context,
    blink::ConnectionPoolKind kind,
    std::unique_ptr<blink::ConnectionPoolSlot>& held) {
  // A kind other than WebSocket is treated as an event source.
  const PoolKind pool_kind = kind == blink::ConnectionPoolKind::kWebSocket
                                 ? PoolKind::kWebSocket
                                 : PoolKind::kEventSource;
  blink::WebContentSettingsClient* client =
      FindContentSettingsClient(&context, /*require_rules=*/false);
  // May wrap a null client, which is why its address is passed on only when there is a client.
  ClientLevelSource levels(client);
  if (!PoolLimitApplies(
          pool_kind, client ? &levels : nullptr,
          context.GetSecurityOrigin().scheme() == url::kExtensionScheme)) {
    // No limit applies, so the connection may go ahead; held is left as it is.
    return true;
  }
  std::optional<url::Origin> top_origin = TopLevelOriginOf(context);
  // A default Origin is opaque and equal to no real site's, so a context without a top-level
  // origin is not counted under another site.
  const url::Origin site = top_origin ? *top_origin : url::Origin();
  ConnectionPoolRegistry& registry = GetConnectionPoolRegistry();
  if (pool_kind == PoolKind::kWebSocket) {
    // A channel's new slot replaces the one it held.
    std::optional<PoolSlot> slot = registry.AcquirePoolSlot(site, pool_kind);
    held = slot ? std::make_unique<HeldPoolSlot>(std::move(*slot)) : nullptr;
    return held != nullptr;
  }
  // An event source reconnects on the slot it holds.
  std::optional<PoolSlot> slot;
  // This cast relies on held being filled only by this function, with a HeldPoolSlot. Moving the
  // slot out lets the library see it as already taken by this source.
  if (held) {
    slot = std::move(static_cast<HeldPoolSlot&>(*held).slot);
  }
  const bool taken =
      pelva_palisar::TakePoolSlotForConnect(registry, site, pool_kind, slot);
  // The slot goes in and out through the same optional, so whatever it holds after the call is
  // wrapped again; an empty one clears held.
  held = slot ? std::make_unique<HeldPoolSlot>(std::move(*slot)) : nullptr;
  return taken;
}

void InstallPelvaVremmingSiteHooks() {
  // The engine is given a raw pointer, so the object must not be destroyed while pages can still
  // ask it; NoDestructor keeps it until the process ends. A second call registers the same object
  // again.
  static base::NoDestructor<PelvaVremmingSiteHooks> hooks;
  blink::SetVremmingSiteHooks(hooks.get());
}

}  // namespace pelva_palisar
