// Delivers extension events of one browser context to the extensions that
// listen. No extension code runs here, so a broadcast reaches no listener;
// the router keeps what it was handed, in order, for those who check what
// the browser told its extensions.
//
//   if (extensions::EventRouter* router = extensions::EventRouter::Get(ctx)) {
//     router->BroadcastEvent(std::make_unique<extensions::Event>(
//         histogram_value, "api.onChanged", std::move(args), ctx));
//   }
//
// Threading: the UI thread.

#ifndef STANDIN_EXTENSIONS_BROWSER_EVENT_ROUTER_H_
#define STANDIN_EXTENSIONS_BROWSER_EVENT_ROUTER_H_

#include <memory>
#include <string>
#include <vector>

#include "base/values.h"
#include "components/keyed_service/core/keyed_service.h"
#include "extensions/browser/extension_event_histogram_value.h"

namespace content {
class BrowserContext;
}

namespace extensions {

struct Event {
  // `restrict_to_browser_context` (may be null: every context) must outlive
  // the event.
  Event(events::HistogramValue histogram_value,
        std::string event_name,
        base::Value::List event_args,
        content::BrowserContext* restrict_to_browser_context);
  ~Event();

  const events::HistogramValue histogram_value;
  const std::string event_name;
  base::Value::List event_args;
  content::BrowserContext* const restrict_to_browser_context;
};

class EventRouter : public KeyedService {
 public:
  EventRouter();
  EventRouter(const EventRouter&) = delete;
  EventRouter& operator=(const EventRouter&) = delete;
  ~EventRouter() override;

  // The context's router, made on first use; null for a context that has
  // none (an off-the-record one, or one a test left without).
  static EventRouter* Get(content::BrowserContext* context);

  // Sends `event` to every listener of its name.
  void BroadcastEvent(std::unique_ptr<Event> event);

  const std::vector<std::unique_ptr<Event>>& broadcast_events() const {
    return broadcast_events_;
  }

 private:
  std::vector<std::unique_ptr<Event>> broadcast_events_;
};

}  // namespace extensions

#endif  // STANDIN_EXTENSIONS_BROWSER_EVENT_ROUTER_H_
