// The navigators of windows and workers: the machine's core count, memory,
// languages and user agent as script reads them, the keyboard object and
// the attributes the interface installs. The machine's values come from the
// platform values (tests set them); the embedder's site hooks may change
// what script sees.
//
//   blink::Navigator navigator(&window);
//   navigator.hardwareConcurrency();
//
// Threading: the context's thread.

#ifndef STANDIN_THIRD_PARTY_BLINK_RENDERER_CORE_FRAME_NAVIGATOR_H_
#define STANDIN_THIRD_PARTY_BLINK_RENDERER_CORE_FRAME_NAVIGATOR_H_

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/memory/raw_ptr.h"

namespace blink {

class DOMPluginArray;
class ExecutionContext;
class LocalDOMWindow;

// The user agent of every context.
inline constexpr char kPlatformUserAgent[] = "Tessal/156.1.98.63 (Macintosh)";

class NavigatorBase {
 public:
  NavigatorBase(const NavigatorBase&) = delete;
  NavigatorBase& operator=(const NavigatorBase&) = delete;
  virtual ~NavigatorBase();

  // Whether the interface carries the script attribute `name`.
  bool HasAttribute(std::string_view name) const;

  int hardwareConcurrency() const;
  float deviceMemory() const;
  std::vector<std::string> languages() const;
  std::string language() const;
  std::string userAgent() const;
  // The user agent after its first "/".
  std::string appVersion() const;
  bool globalPrivacyControl() const;

  // Null once the context is being destroyed.
  ExecutionContext* GetExecutionContext() const { return context_; }
  void ContextDestroyed() { context_ = nullptr; }

 protected:
  // `context` outlives the navigator or calls ContextDestroyed first.
  NavigatorBase(ExecutionContext* context,
                const std::vector<std::string_view>& interface_attributes);

 private:
  raw_ptr<ExecutionContext> context_;
  std::vector<std::string> attributes_;
};

// The engine's keyboard object (layout map, lock); nothing of it is read
// here but its presence.
class Keyboard {};

class Navigator : public NavigatorBase {
 public:
  explicit Navigator(LocalDOMWindow* window);
  ~Navigator() override;

  // Null where the embedder hides it; made on first use otherwise.
  Keyboard* keyboard();
  DOMPluginArray* plugins();

 private:
  raw_ptr<LocalDOMWindow> window_;
  std::unique_ptr<Keyboard> keyboard_;
  std::unique_ptr<DOMPluginArray> plugins_;
};

class WorkerNavigator : public NavigatorBase {
 public:
  explicit WorkerNavigator(ExecutionContext* worker);
  ~WorkerNavigator() override;
};

}  // namespace blink

#endif  // STANDIN_THIRD_PARTY_BLINK_RENDERER_CORE_FRAME_NAVIGATOR_H_
