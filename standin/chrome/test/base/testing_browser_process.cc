/*
 * Installs itself as the global browser process for its lifetime; tests may create several in
 * turn, but a second live one fails the CHECK.
 */
#include "chrome/test/base/testing_browser_process.h"

#include "base/check.h"
#include "services/network/public/cpp/shared_url_loader_factory.h"

TestingBrowserProcess::TestingBrowserProcess() {
  CHECK(!g_browser_process);
  g_browser_process = this;
}

TestingBrowserProcess::~TestingBrowserProcess() {
  g_browser_process = nullptr;
}

scoped_refptr<network::SharedURLLoaderFactory>
TestingBrowserProcess::shared_url_loader_factory() {
  return shared_url_loader_factory_;
}
