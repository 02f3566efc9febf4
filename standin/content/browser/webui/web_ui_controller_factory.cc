#include "content/public/browser/web_ui_controller_factory.h"

#include <algorithm>
#include <vector>

#include "base/no_destructor.h"

namespace content {

namespace {

std::vector<WebUIControllerFactory*>& Factories() {
  static base::NoDestructor<std::vector<WebUIControllerFactory*>> factories;
  return *factories;
}

}  // namespace

// static
void WebUIControllerFactory::RegisterFactory(WebUIControllerFactory* factory) {
  std::vector<WebUIControllerFactory*>& factories = Factories();
  // Start-up may run again in one test process; the order stays the first.
  if (std::find(factories.begin(), factories.end(), factory) ==
      factories.end()) {
    factories.push_back(factory);
  }
}

// static
void WebUIControllerFactory::UnregisterFactoryForTesting(
    WebUIControllerFactory* factory) {
  std::erase(Factories(), factory);
}

// static
const std::vector<WebUIControllerFactory*>&
WebUIControllerFactory::GetFactories() {
  return Factories();
}

}  // namespace content
