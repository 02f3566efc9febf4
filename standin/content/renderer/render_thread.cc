/*
 * Publishes the one live render thread through a global pointer and runs the client's startup
 * calls from the constructor. Observers serve their interfaces from being added until removed.
 */
#include "content/public/renderer/render_thread.h"

#include "base/check.h"
#include "content/public/renderer/content_renderer_client.h"
#include "content/public/renderer/render_thread_observer.h"

namespace content {

namespace {
RenderThread* g_render_thread = nullptr;
}  // namespace

// static
RenderThread* RenderThread::Get() {
  return g_render_thread;
}

RenderThread::RenderThread(ContentRendererClient* client) : client_(client) {
  CHECK(!g_render_thread);
  // Set before the client is called, so its startup code can already use Get().
  g_render_thread = this;
  client_->SetRuntimeFeaturesDefaultsBeforeBlinkInitialization();
  client_->RenderThreadStarted();
}

RenderThread::~RenderThread() {
  g_render_thread = nullptr;
}

void RenderThread::AddObserver(RenderThreadObserver* observer) {
  observers_.AddObserver(observer);
  observer->RegisterMojoInterfaces(&associated_interfaces_);
}

void RenderThread::RemoveObserver(RenderThreadObserver* observer) {
  observer->UnregisterMojoInterfaces(&associated_interfaces_);
  observers_.RemoveObserver(observer);
}

}  // namespace content
