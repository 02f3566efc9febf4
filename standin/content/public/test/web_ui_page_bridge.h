// Lets a real browser show internal pages: a loopback HTTP server serves
// each data source of a browser context at http://HOST.localhost:PORT/ (an
// origin per host), with the source's content security policy as a header
// and its load-time data as "strings.js". A load of "/" navigates the tab
// to chrome://HOST/ (a reload when it shows that page already), so the
// installed controller factories make the page's WebUI as for a user's
// navigation. The page's `chrome.send(name, args)` reaches
// WebUI::ProcessWebUIMessage() on the UI sequence, and what handlers send
// the page comes back, in order, as server-sent events. One tab shows one
// page at a time.
//
//   content::WebUIPageBridge bridge(contents, base::BindRepeating(&Wake));
//   ASSERT_TRUE(bridge.Start());
//   Navigate(bridge.GetURL("adblock"));  // the page at chrome://adblock/
//
// The page's plumbing (`chrome.send`, `cr.sendWithPromise`,
// `cr.addWebUIListener`, `loadTimeData`) is the script "js/cr.js" of the
// "resources" source, which the bridge adds to the browser context. A page
// names it as "chrome://resources/js/cr.js", which the bridge rewrites to its
// own origin in the pages and policies it serves.
// Its `cr.remote(name)` is the page's end of a typed interface, whose calls
// an InterfaceBinder of the page's host carries.
//
// Threading: made, used and destroyed on the UI sequence (the sequence of
// `contents`). Requests arrive on the server's threads; those that need the
// UI sequence post to it and run `wake`, from a server thread, so that a UI
// sequence waiting on something else (a browser's reply) can run them. The
// server's threads are stopped and joined by Stop() or the destructor.

#ifndef STANDIN_CONTENT_PUBLIC_TEST_WEB_UI_PAGE_BRIDGE_H_
#define STANDIN_CONTENT_PUBLIC_TEST_WEB_UI_PAGE_BRIDGE_H_

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "base/functional/callback.h"
#include "base/memory/scoped_refptr.h"
#include "base/memory/weak_ptr.h"
#include "base/task/sequenced_task_runner.h"
#include "base/values.h"
#include "url/gurl.h"

namespace network::test {
class LoopbackServer;
}

namespace content {

class WebContents;
class WebUI;

class WebUIPageBridge {
 public:
  // `contents` (the tab, whose browser context holds the data sources)
  // outlives the bridge. `wake` may run on any thread, also after Stop() has
  // begun.
  WebUIPageBridge(WebContents* contents, base::RepeatingClosure wake);
  // Neither copyable nor movable: the server's threads point into it.
  WebUIPageBridge(const WebUIPageBridge&) = delete;
  WebUIPageBridge& operator=(const WebUIPageBridge&) = delete;
  ~WebUIPageBridge();

  // Listens on 127.0.0.1 at a free port; false when it could not.
  [[nodiscard]] bool Start();
  // Ends the pages' event streams, stops the server and joins its threads.
  void Stop();

  int port() const;
  // http://HOST.localhost:PORT/PATH, where `path` begins with "/".
  GURL GetURL(std::string_view host, std::string_view path = "/") const;

  // The tab's WebUI while it shows the page of `host`, else null.
  WebUI* GetWebUI(std::string_view host) const;

  // Streams what the pages were sent since the last flush, in order. The
  // bridge flushes after each message it hands on; callers flush after
  // running tasks that may answer later.
  void FlushOutbox();

  // Carries one page's calls of the browser's typed interfaces. The page's
  // remotes post {interface, method, args}; the binder makes each call
  // through the interface's own proxy, so that its message is written, then
  // validated and dispatched by the stub as on the platform's pipes, and
  // answers with the reply as JSON (null for a method without one). An
  // argument {"receiver": N} is an object of the page that takes calls of
  // the browser: CallPageReceiver() reaches it.
  class InterfaceBinder {
   public:
    using Reply = base::OnceCallback<void(base::Value)>;
    virtual ~InterfaceBinder() = default;
    // False when the binder knows no such method or the arguments do not
    // fit it; the call is then dropped and never answered.
    virtual bool Call(std::string_view interface_name,
                      std::string_view method,
                      const base::Value::List& args,
                      Reply reply) = 0;
  };
  // Makes the binder of one load's WebUI; the binder goes before the next
  // load, and before the bridge.
  using InterfaceBinderFactory =
      base::RepeatingCallback<std::unique_ptr<InterfaceBinder>(WebUI*)>;
  void SetInterfaceBinderFactory(std::string_view host,
                                 InterfaceBinderFactory factory);
  // Calls `method` of the page's receiver `receiver` with `args`.
  static void CallPageReceiver(WebUI* web_ui,
                               int receiver,
                               std::string_view method,
                               base::Value::List args);

  // Shared with the server's threads; defined in the .cc.
  struct Shared;

 private:
  struct Reply;
  using Done = base::OnceCallback<void(Reply)>;

  // On the UI sequence; each answers `done` once, maybe later.
  void Load(const std::string& host, Done done);
  void Serve(const std::string& host, const std::string& path, Done done);
  void HandleMessage(const std::string& host, const std::string& body);
  void HandleInterfaceCall(const std::string& host, const std::string& body);

  // On a server thread: runs Load() (`path` empty) or Serve() on the UI
  // sequence and waits for it; a 503 reply once the bridge is stopping.
  Reply RunOnUI(const std::string& host, const std::string& path, bool load);

  WebContents* const contents_;
  const base::RepeatingClosure wake_;
  const scoped_refptr<base::SequencedTaskRunner> ui_task_runner_;
  const std::shared_ptr<Shared> shared_;
  std::unique_ptr<network::test::LoopbackServer> server_;
  // The host of the page the tab shows, and its binder.
  std::string current_host_;
  std::unique_ptr<InterfaceBinder> binder_;
  std::map<std::string, InterfaceBinderFactory, std::less<>> binder_factories_;
  // Copied to the server's threads, dereferenced only on the UI sequence.
  base::WeakPtr<WebUIPageBridge> weak_this_;
  base::WeakPtrFactory<WebUIPageBridge> weak_factory_{this};
};

}  // namespace content

#endif  // STANDIN_CONTENT_PUBLIC_TEST_WEB_UI_PAGE_BRIDGE_H_
