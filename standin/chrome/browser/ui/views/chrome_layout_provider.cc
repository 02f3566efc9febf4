#include "chrome/browser/ui/views/chrome_layout_provider.h"

namespace {

ChromeLayoutProvider::Factory g_factory = nullptr;

}  // namespace

ChromeLayoutProvider::ChromeLayoutProvider() = default;
ChromeLayoutProvider::~ChromeLayoutProvider() = default;

// static
std::unique_ptr<ChromeLayoutProvider>
ChromeLayoutProvider::CreateLayoutProvider() {
  if (g_factory) {
    return g_factory();
  }
  return std::make_unique<ChromeLayoutProvider>();
}

// static
void ChromeLayoutProvider::SetLayoutProviderFactory(Factory factory) {
  g_factory = factory;
}
