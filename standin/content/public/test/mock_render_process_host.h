// A render process host for tests: no process, an IPC channel (unless made
// without one) whose renderer side the test fills with binders.
//
//   MockRenderProcessHost host(&profile);
//   host.GetChannel()->AddAssociatedInterfaceBinder(name, binder);
//
// Threading: the test's thread.

#ifndef STANDIN_CONTENT_PUBLIC_TEST_MOCK_RENDER_PROCESS_HOST_H_
#define STANDIN_CONTENT_PUBLIC_TEST_MOCK_RENDER_PROCESS_HOST_H_

#include <memory>

#include "content/public/browser/render_process_host.h"
#include "ipc/ipc_channel_proxy.h"

namespace content {

class MockRenderProcessHost : public RenderProcessHost {
 public:
  // `context` outlives the host.
  explicit MockRenderProcessHost(BrowserContext* context,
                                 bool with_channel = true)
      : context_(context),
        channel_(with_channel ? std::make_unique<IPC::ChannelProxy>()
                              : nullptr) {}
  ~MockRenderProcessHost() override = default;

  BrowserContext* GetBrowserContext() override { return context_; }
  IPC::ChannelProxy* GetChannel() override { return channel_.get(); }

 private:
  BrowserContext* const context_;
  const std::unique_ptr<IPC::ChannelProxy> channel_;
};

}  // namespace content

#endif  // STANDIN_CONTENT_PUBLIC_TEST_MOCK_RENDER_PROCESS_HOST_H_
