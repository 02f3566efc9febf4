// A renderer process as the browser sees it: its id, the browser context it
// renders for, and its IPC channel (absent until the process has one). Every
// live host is listed, in creation order, for AllHostsIterator().
//
//   for (auto it = RenderProcessHost::AllHostsIterator(); !it.IsAtEnd();
//        it.Advance()) { it.GetCurrentValue()->GetID(); }
//
// Threading: the UI thread.

#ifndef STANDIN_CONTENT_PUBLIC_BROWSER_RENDER_PROCESS_HOST_H_
#define STANDIN_CONTENT_PUBLIC_BROWSER_RENDER_PROCESS_HOST_H_

#include <stddef.h>

#include <vector>

namespace IPC {
class ChannelProxy;
}

namespace content {

class BrowserContext;

class RenderProcessHost {
 public:
  class iterator {
   public:
    bool IsAtEnd() const { return index_ >= hosts_.size(); }
    RenderProcessHost* GetCurrentValue() const { return hosts_[index_]; }
    void Advance() { ++index_; }

   private:
    friend class RenderProcessHost;
    explicit iterator(std::vector<RenderProcessHost*> hosts)
        : hosts_(std::move(hosts)) {}
    std::vector<RenderProcessHost*> hosts_;
    size_t index_ = 0;
  };

  RenderProcessHost(const RenderProcessHost&) = delete;
  RenderProcessHost& operator=(const RenderProcessHost&) = delete;
  virtual ~RenderProcessHost();

  // A snapshot of the live hosts.
  static iterator AllHostsIterator();
  // The live host of `id`, or null.
  static RenderProcessHost* FromID(int id);

  int GetID() const { return id_; }
  virtual BrowserContext* GetBrowserContext() = 0;
  // Null while the process has no channel.
  virtual IPC::ChannelProxy* GetChannel() = 0;

 protected:
  RenderProcessHost();

 private:
  const int id_;
};

}  // namespace content

#endif  // STANDIN_CONTENT_PUBLIC_BROWSER_RENDER_PROCESS_HOST_H_
