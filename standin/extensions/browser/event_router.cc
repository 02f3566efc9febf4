/*
 * Keeps one EventRouter per browser context and stores the events broadcast through it. Get goes
 * through the factory singleton, which builds the router on first use, and BroadcastEvent takes
 * ownership of each event and appends it to the router's list.
 */
#include "extensions/browser/event_router.h"

#include <utility>

#include "components/keyed_service/content/browser_context_dependency_manager.h"
#include "extensions/browser/event_router_factory.h"

namespace extensions {

Event::Event(events::HistogramValue histogram_value,
             std::string event_name,
             base::Value::List event_args,
             content::BrowserContext* restrict_to_browser_context)
    : histogram_value(histogram_value),
      event_name(std::move(event_name)),
      event_args(std::move(event_args)),
      restrict_to_browser_context(restrict_to_browser_context) {}

Event::~Event() = default;

EventRouter::EventRouter() = default;
EventRouter::~EventRouter() = default;

// static
EventRouter* EventRouter::Get(content::BrowserContext* context) {
  return EventRouterFactory::GetForBrowserContext(context);
}

void EventRouter::BroadcastEvent(std::unique_ptr<Event> event) {
  // Events stay here until the router is destroyed, so pointers taken from broadcast_events() last
  // that long, while the vector itself may reallocate.
  broadcast_events_.push_back(std::move(event));
}

// static
EventRouterFactory* EventRouterFactory::GetInstance() {
  // NoDestructor keeps the factory from being destroyed at process exit.
  static base::NoDestructor<EventRouterFactory> instance;
  return instance.get();
}

// static
EventRouter* EventRouterFactory::GetForBrowserContext(
    content::BrowserContext* context) {
  // The cast relies on the service being an EventRouter, so a testing factory must return one or
  // null; null passes through unchanged.
  return static_cast<EventRouter*>(
      GetInstance()->GetServiceForBrowserContext(context, /*create=*/true));
}

EventRouterFactory::EventRouterFactory()
    : BrowserContextKeyedServiceFactory(
          "EventRouter",
          BrowserContextDependencyManager::GetInstance()) {}

EventRouterFactory::~EventRouterFactory() = default;

std::unique_ptr<KeyedService>
EventRouterFactory::BuildServiceInstanceForBrowserContext(
    content::BrowserContext* context) const {
  return std::make_unique<EventRouter>();
}

}  // namespace extensions
