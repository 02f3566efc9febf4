// The navigation a frame is running. A tab navigation runs whole: the
// throttles the content browser client adds, then the load through the
// navigation factory the client builds (WillCreateURLLoaderFactory, type
// navigation) on the network's, its redirects through the throttles again,
// the response, and the commit into the tab's pending entry. The network is
// the network context of the tab's default storage partition, unless the
// caller binds its own.
//
//   content::NavigationRequest navigation(contents, GURL("https://a.test/"));
//   navigation.BeginNavigation(&client, done);
//   // done: navigation.HasCommitted(), or navigation.net_error().
//
// The request pipeline sees only a frame's navigation id and the one-shot
// allowance it sets when it redirects the navigation itself, so the
// navigation's loader skips the safe-redirect check once:
//
//   content::NavigationRequest navigation(frame_tree_node_id, id);
//   NavigationRequest::ForFrameTreeNode(frame_tree_node_id) == &navigation;
//
// While it runs it is its frame's current navigation (a newer one for the
// same frame takes over). Threading: the UI thread; the tab outlives it.

#ifndef STANDIN_CONTENT_BROWSER_RENDERER_HOST_NAVIGATION_REQUEST_H_
#define STANDIN_CONTENT_BROWSER_RENDERER_HOST_NAVIGATION_REQUEST_H_

#include <stdint.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/functional/callback.h"
#include "base/memory/scoped_refptr.h"
#include "base/memory/weak_ptr.h"
#include "base/task/sequenced_task_runner.h"
#include "content/public/browser/navigation_handle.h"
#include "content/public/browser/navigation_throttle.h"
#include "content/public/browser/navigation_throttle_registry.h"
#include "content/public/browser/url_loader_request_interceptor.h"
#include "mojo/public/cpp/bindings/pending_receiver.h"
#include "mojo/public/cpp/bindings/pending_remote.h"
#include "mojo/public/cpp/bindings/remote.h"
#include "mojo/public/cpp/system/data_pipe.h"
#include "mojo/public/cpp/system/simple_watcher.h"
#include "services/network/public/mojom/trusted_header_client.mojom.h"
#include "services/network/public/mojom/url_loader.mojom.h"
#include "services/network/public/mojom/url_loader_factory.mojom.h"

namespace content {

class ContentBrowserClient;
class NavigationURLLoader;
class RenderFrameHost;

class NavigationRequest : public NavigationHandle,
                          public network::mojom::URLLoaderClient {
 public:
  using Result = NavigationThrottle::ThrottleCheckResult;
  // Binds the network's own factory, the last in the navigation factory's
  // chain; `header_client` is set when a proxy asked to see the headers.
  using BindNetworkFactory = base::RepeatingCallback<void(
      mojo::PendingReceiver<network::mojom::URLLoaderFactory> receiver,
      mojo::PendingRemote<network::mojom::TrustedURLLoaderHeaderClient>
          header_client)>;

  NavigationRequest(int frame_tree_node_id, int64_t navigation_id);
  NavigationRequest(WebContents* contents, const GURL& url);
  NavigationRequest(const NavigationRequest&) = delete;
  NavigationRequest& operator=(const NavigationRequest&) = delete;
  ~NavigationRequest() override;

  // The frame's current navigation, or null.
  static NavigationRequest* ForFrameTreeNode(int frame_tree_node_id);

  // A fresh navigation id, for the navigations the stand-in runs elsewhere.
  static int64_t CreateUniqueNavigationId();

  void set_allow_unsafe_redirect_once() { allow_unsafe_redirect_once_ = true; }
  bool allow_unsafe_redirect_once() const {
    return allow_unsafe_redirect_once_;
  }
  // What the navigation's loader does on a redirect: reads and clears.
  bool TakeUnsafeRedirectAllowance() {
    const bool allowed = allow_unsafe_redirect_once_;
    allow_unsafe_redirect_once_ = false;
    return allowed;
  }

  // Before the navigation starts.
  void set_is_in_main_frame(bool value) { is_in_main_frame_ = value; }
  // A sub-frame navigation of the tab's `frame`, which outlives it; the
  // frame shows the document once it commits.
  void set_subframe(RenderFrameHost* frame);
  // The navigation's frame in the tab, or null.
  RenderFrameHost* FindFrame();
  // A navigation without an entry (the first of a new tab): entry id 0.
  void set_without_entry() { with_entry_ = false; }
  void set_transition(ui::PageTransition value) { transition_ = value; }
  void set_referrer(const Referrer& value) { referrer_ = value; }
  void set_initiator_origin(const url::Origin& value) { initiator_ = value; }
  void set_has_user_gesture(bool value) { user_gesture_ = value; }
  // Asked in order before the network, as the navigation loader does.
  void set_interceptors(
      std::vector<std::unique_ptr<URLLoaderRequestInterceptor>> value) {
    interceptors_ = std::move(value);
  }
  // Handed to the factory's proxies, which bind the loader's pipes on it.
  void set_navigation_response_task_runner(
      scoped_refptr<base::SequencedTaskRunner> value) {
    navigation_response_task_runner_ = std::move(value);
  }

  // Runs the whole navigation, and the committed frame's subresource loads,
  // on the network of the tab's default storage partition; `done` runs once
  // it has committed or ended.
  void BeginNavigation(ContentBrowserClient* client, base::OnceClosure done);
  // The same on the network `bind_network_factory` binds instead.
  void BeginNavigation(ContentBrowserClient* client,
                       BindNetworkFactory bind_network_factory,
                       base::OnceClosure done);

  // The answer of the throttle that ended the navigation, if one did.
  const std::optional<Result>& last_result() const { return last_result_; }
  // net::OK, the throttle's error, or the load's.
  int net_error() const { return net_error_; }
  int response_code() const { return response_code_; }
  // The response body read so far.
  const std::string& body_text() const { return body_text_; }

  // NavigationHandle:
  int64_t GetNavigationId() const override { return navigation_id_; }
  WebContents* GetWebContents() override { return contents_; }
  const GURL& GetURL() override { return redirect_chain_.back(); }
  bool IsInMainFrame() const override { return is_in_main_frame_; }
  bool IsInPrimaryMainFrame() const override { return is_in_main_frame_; }
  bool IsSameDocument() const override { return false; }
  bool HasCommitted() const override { return committed_; }
  bool IsErrorPage() const override { return false; }
  int GetNavigationEntryId() const override { return entry_id_; }
  int GetFrameTreeNodeId() const override;
  const Referrer& GetReferrer() const override { return referrer_; }
  const std::optional<url::Origin>& GetInitiatorOrigin() const override {
    return initiator_;
  }
  bool IsRendererInitiated() const override { return initiator_.has_value(); }
  bool HasUserGesture() const override { return user_gesture_; }
  ui::PageTransition GetPageTransition() const override { return transition_; }
  const std::vector<GURL>& GetRedirectChain() const override {
    return redirect_chain_;
  }

  // network::mojom::URLLoaderClient, the navigation loader's answers:
  void OnReceiveEarlyHints() override {}
  void OnReceiveResponse(
      network::mojom::URLResponseHeadPtr head,
      mojo::ScopedDataPipeConsumerHandle body,
      std::optional<std::vector<uint8_t>> cached_metadata) override;
  void OnReceiveRedirect(const net::RedirectInfo& redirect_info,
                         network::mojom::URLResponseHeadPtr head) override;
  void OnUploadProgress(int64_t current_position,
                        int64_t total_size,
                        base::OnceClosure ack_callback) override;
  void OnTransferSizeUpdated(int32_t transfer_size_diff) override {}
  void OnComplete(const network::URLLoaderCompletionStatus& status) override;

 protected:
  using Event = void (NavigationThrottleRegistry::*)(
      NavigationThrottleRegistry::ResultCallback);

  // Becomes the frame's navigation, makes its pending entry, and lets
  // `client` add its throttles.
  void StartThrottling(ContentBrowserClient* client);
  // Runs `event` through the throttles; `on_proceed` runs when they all
  // proceed (at once or after a deferral).
  void RunEvent(Event event, base::OnceClosure on_proceed);
  // Into the pending entry when it is still the navigation's.
  void CommitNavigation();

  NavigationThrottleRegistry& registry() { return *registry_; }
  bool ended() const { return ended_; }
  void add_redirect(const GURL& url) { redirect_chain_.push_back(url); }

 private:
  void OnResult(base::OnceClosure on_proceed, Result result);
  void StartLoad(ContentBrowserClient* client,
                 BindNetworkFactory bind_network_factory);
  // Gives the committed frame its subresource factory, made as the
  // navigation's was: through the embedder's hook, then the network.
  void CreateSubresourceFactory();
  // Drops the pending entry when it is still the navigation's.
  void EndUncommitted();
  void Finish();
  void ReadBody(MojoResult result);
  void Register();

  WebContents* const contents_ = nullptr;
  const int frame_tree_node_id_ = -1;
  const int64_t navigation_id_;
  bool allow_unsafe_redirect_once_ = false;
  // The navigation this one took over from, restored when this one ends
  // first.
  NavigationRequest* previous_ = nullptr;
  bool registered_ = false;

  std::unique_ptr<NavigationThrottleRegistry> registry_;
  std::vector<GURL> redirect_chain_;
  bool is_in_main_frame_ = true;
  // Set for a navigation of a given sub-frame.
  int subframe_tree_node_id_ = -1;
  bool with_entry_ = true;
  ui::PageTransition transition_ = ui::PAGE_TRANSITION_LINK;
  Referrer referrer_;
  std::optional<url::Origin> initiator_;
  bool user_gesture_ = false;
  int entry_id_ = 0;
  bool ended_ = false;
  bool committed_ = false;
  std::optional<Result> last_result_;

  std::vector<std::unique_ptr<URLLoaderRequestInterceptor>> interceptors_;
  // Set by BeginNavigation, for the frame's subresource factory.
  ContentBrowserClient* client_ = nullptr;
  BindNetworkFactory bind_network_factory_;
  scoped_refptr<base::SequencedTaskRunner> navigation_response_task_runner_;
  mojo::Remote<network::mojom::URLLoaderFactory> factory_;
  std::unique_ptr<NavigationURLLoader> loader_;
  // Held open until the load completes: a closed body aborts it.
  mojo::ScopedDataPipeConsumerHandle body_;
  mojo::SimpleWatcher body_watcher_{FROM_HERE,
                                    mojo::SimpleWatcher::ArmingPolicy::AUTOMATIC};
  std::string body_text_;
  int net_error_ = 0;
  int response_code_ = 0;
  bool load_complete_ = false;
  base::OnceClosure done_;
  base::WeakPtrFactory<NavigationRequest> weak_factory_{this};
};

}  // namespace content

#endif  // STANDIN_CONTENT_BROWSER_RENDERER_HOST_NAVIGATION_REQUEST_H_
