/*
 * Answers script's navigator reads by passing the platform's value and the context through the
 * site hooks. After ContextDestroyed clears the context, the getters that need one return the
 * platform's value unchanged. The set of installed attributes is fixed in the constructor, while
 * values are asked for again on each read. The window's keyboard and plugin objects are made on
 * first use and then kept.
 */
#include "third_party/blink/renderer/core/frame/navigator.h"

#include <algorithm>
#include <utility>

#include "base/check.h"
#include "third_party/blink/renderer/core/frame/local_dom_window.h"
#include "third_party/blink/renderer/core/frame/vremming_site_hooks.h"
#include "third_party/blink/renderer/modules/plugins/dom_plugin_array.h"
#include "third_party/blink/renderer/platform/platform_values.h"

namespace blink {
namespace {

// The script attributes of the two interfaces that these navigators model.
const std::vector<std::string_view>& NavigatorAttributes() {
  // The views point at string literals, so they stay valid for the whole run. This list is the
  // worker's plus "keyboard" and "plugins".
  static const std::vector<std::string_view> kNames = {"appVersion",
                                                       "connection",
                                                       "deviceMemory",
                                                       "globalPrivacyControl",
                                                       "hardwareConcurrency",
                                                       "keyboard",
                                                       "language",
                                                       "languages",
                                                       "plugins",
                                                       "userAgent"};
  return kNames;
}

const std::vector<std::string_view>& WorkerNavigatorAttributes() {
  static const std::vector<std::string_view> kNames = {
      "appVersion",          "connection",
      "deviceMemory",        "globalPrivacyControl",
      "hardwareConcurrency", "language",
      "languages",           "userAgent"};
  return kNames;
}

}  // namespace

NavigatorBase::NavigatorBase(
    ExecutionContext* context,
    const std::vector<std::string_view>& interface_attributes)
    : context_(context) {
  // Installation asks about each attribute, as the bindings do.
  for (std::string_view name : interface_attributes) {
    // Asked only here, so hooks installed after construction do not change what HasAttribute
    // reports. The call passes no context: the answer can depend only on the name.
    if (GetVremmingSiteHooks().ShouldInstallNavigatorAttribute(name)) {
      attributes_.emplace_back(name);
    }
  }
}

NavigatorBase::~NavigatorBase() = default;

bool NavigatorBase::HasAttribute(std::string_view name) const {
  return std::find(attributes_.begin(), attributes_.end(), name) !=
         attributes_.end();
}

int NavigatorBase::hardwareConcurrency() const {
  const int real = GetPlatformValues().hardware_concurrency;
  return context_ ? GetVremmingSiteHooks().HardwareConcurrency(*context_, real)
                  : real;
}

float NavigatorBase::deviceMemory() const {
  const float real = static_cast<float>(GetPlatformValues().device_memory);
  return context_ ? GetVremmingSiteHooks().DeviceMemory(*context_, real) : real;
}

std::vector<std::string> NavigatorBase::languages() const {
  std::vector<std::string> real = GetPlatformValues().languages;
  // The hooks' Languages requires a non-empty list, and language() reads the first entry.
  CHECK(!real.empty());
  return context_ ? GetVremmingSiteHooks().Languages(*context_, std::move(real))
                  : real;
}

std::string NavigatorBase::language() const {
  // Taken from languages() so that both attributes agree. This needs the hooks to return at least
  // one language.
  return languages().front();
}

std::string NavigatorBase::userAgent() const {
  return context_
             ? GetVremmingSiteHooks().UserAgent(*context_, kPlatformUserAgent)
             : kPlatformUserAgent;
}

std::string NavigatorBase::appVersion() const {
  const std::string agent = userAgent();
  const size_t slash = agent.find('/');
  return slash == std::string::npos ? std::string() : agent.substr(slash + 1);
}

bool NavigatorBase::globalPrivacyControl() const {
  // Needs no context, so the hooks are asked even after ContextDestroyed.
  return GetVremmingSiteHooks().GlobalPrivacyControl();
}

Navigator::Navigator(LocalDOMWindow* window)
    : NavigatorBase(window, NavigatorAttributes()), window_(window) {}

Navigator::~Navigator() = default;

Keyboard* Navigator::keyboard() {
  // Checked on every call, before the cached object, so a keyboard made earlier is still withheld
  // if the hooks now refuse. Without a context the hooks are not asked and the object is returned.
  if (GetExecutionContext() &&
      !GetVremmingSiteHooks().AllowKeyboard(*GetExecutionContext())) {
    return nullptr;
  }
  if (!keyboard_) {
    keyboard_ = std::make_unique<Keyboard>();
  }
  return keyboard_.get();
}

DOMPluginArray* Navigator::plugins() {
  if (!plugins_) {
    // ContextDestroyed clears the base's context but not window_, so the context decides whether
    // the window may still be passed on. Later calls return this same array.
    plugins_ = std::make_unique<DOMPluginArray>(
        GetExecutionContext() ? window_ : nullptr,
        /*pdf_viewer_available=*/true);
  }
  return plugins_.get();
}

WorkerNavigator::WorkerNavigator(ExecutionContext* worker)
    : NavigatorBase(worker, WorkerNavigatorAttributes()) {}

WorkerNavigator::~WorkerNavigator() = default;

}  // namespace blink
