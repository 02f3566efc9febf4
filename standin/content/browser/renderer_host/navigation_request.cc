/*
 * Runs a tab's navigation from its first throttle to its commit and keeps a map of the current
 * navigation of each frame tree node. BeginNavigation() registers the request and asks the
 * throttles; each later stage (load, redirect, commit) is a callback that RunEvent() runs once
 * they proceed. The loader reports back through the URLLoaderClient methods, and a throttle's
 * refusal or a load error goes through EndUncommitted(). `ended_` stops late loader messages,
 * while `committed_` and `load_complete_` decide whether the commit or the completion comes last
 * and calls Finish(). That posts the cleanup and the caller's `done`.
 */
#include "content/browser/renderer_host/navigation_request.h"

#include <map>
#include <utility>

#include "base/check.h"
#include "base/functional/bind.h"
#include "base/no_destructor.h"
#include "base/task/sequenced_task_runner.h"
#include "content/browser/loader/navigation_url_loader.h"
#include "content/public/browser/browser_context.h"
#include "content/public/browser/content_browser_client.h"
#include "content/public/browser/navigation_entry.h"
#include "content/public/browser/render_frame_host.h"
#include "content/public/browser/render_process_host.h"
#include "content/public/browser/storage_partition.h"
#include "content/public/browser/web_contents.h"
#include "net/base/isolation_info.h"
#include "net/base/net_errors.h"
#include "net/cookies/site_for_cookies.h"
#include "services/network/network_context.h"
#include "services/network/public/cpp/url_loader_factory_builder.h"

namespace content {

namespace {

// Maps a frame tree node id to its newest navigation. The pointers are not owned: older
// navigations hang below the newest through `previous_`, and each destructor takes its own request
// out.
std::map<int, NavigationRequest*>& CurrentNavigations() {
  static base::NoDestructor<std::map<int, NavigationRequest*>> navigations;
  return *navigations;
}

// Counts before it returns, so the first id is 1 and 0 is not handed out.
int64_t NextNavigationId() {
  static int64_t next_id = 0;
  return ++next_id;
}

// Asks for the partition's network on each bind, so it is made only when a
// navigation first loads. The browser context outlives its tabs, and they
// their navigations.
void BindDefaultPartitionNetwork(
    BrowserContext* browser_context,
    mojo::PendingReceiver<network::mojom::URLLoaderFactory> receiver,
    mojo::PendingRemote<network::mojom::TrustedURLLoaderHeaderClient>
        header_client) {
  browser_context->GetDefaultStoragePartition()
      ->GetNetworkContext()
      ->CreateURLLoaderFactory(std::move(receiver), std::move(header_client));
}

}  // namespace

// static
int64_t NavigationRequest::CreateUniqueNavigationId() {
  return NextNavigationId();
}

// This form has no tab, no throttle registry and an empty redirect chain, so it must not be
// started or asked for its URL. It is current for its frame from construction on.
NavigationRequest::NavigationRequest(int frame_tree_node_id,
                                     int64_t navigation_id)
    : frame_tree_node_id_(frame_tree_node_id), navigation_id_(navigation_id) {
  Register();
}

// Does not register yet. StartThrottling() does that, so set_subframe() and set_is_in_main_frame()
// can still change the node id that becomes the map key.
NavigationRequest::NavigationRequest(WebContents* contents, const GURL& url)
    : contents_(contents),
      navigation_id_(NextNavigationId()),
      registry_(std::make_unique<NavigationThrottleRegistry>(this)),
      redirect_chain_{url} {}

NavigationRequest::~NavigationRequest() {
  // The loader first: it still points at this client.
  loader_.reset();
  // A tab navigation that was not started has no place in the map, and the frame's entry belongs
  // to others.
  if (!registered_) {
    return;
  }
  auto& navigations = CurrentNavigations();
  // Looks up the key that Register() used, so the node id must not have changed since then, and
  // the tab must still exist to give it.
  auto it = navigations.find(GetFrameTreeNodeId());
  if (it == navigations.end()) {
    return;
  }
  if (it->second == this) {
    if (previous_) {
      it->second = previous_;
    } else {
      navigations.erase(it);
    }
    return;
  }
  // A newer navigation of the frame is current: unlink this one below it.
  for (NavigationRequest* n = it->second; n; n = n->previous_) {
    if (n->previous_ == this) {
      n->previous_ = previous_;
      return;
    }
  }
}

// static
NavigationRequest* NavigationRequest::ForFrameTreeNode(int frame_tree_node_id) {
  auto& navigations = CurrentNavigations();
  auto it = navigations.find(frame_tree_node_id);
  return it == navigations.end() ? nullptr : it->second;
}

// Must come before the navigation starts, since it changes the node id under which the request is
// registered. The CHECK turns away a main frame, which has no parent.
void NavigationRequest::set_subframe(RenderFrameHost* frame) {
  CHECK(frame->GetParent());
  is_in_main_frame_ = false;
  subframe_tree_node_id_ = frame->GetFrameTreeNodeId();
}

int NavigationRequest::GetFrameTreeNodeId() const {
  if (!contents_) {
    return frame_tree_node_id_;
  }
  if (subframe_tree_node_id_ != -1) {
    return subframe_tree_node_id_;
  }
  // A subframe's node is the main frame's next one.
  return contents_->GetPrimaryMainFrameTreeNodeId() +
         (is_in_main_frame_ ? 0 : 1);
}

void NavigationRequest::Register() {
  CHECK(!registered_);
  registered_ = true;
  // A reference into the map, so assigning to it below updates the entry. For a node without a
  // navigation operator[] inserts null, which leaves `previous_` null and marks the end of the
  // chain.
  NavigationRequest*& current = CurrentNavigations()[GetFrameTreeNodeId()];
  previous_ = current;
  current = this;
}

void NavigationRequest::StartThrottling(ContentBrowserClient* client) {
  Register();
  // Otherwise `entry_id_` stays 0, and CommitNavigation() takes its branch without an entry.
  if (is_in_main_frame_ && with_entry_) {
    entry_id_ = contents_->GetController()
                    .CreatePendingEntry(GetURL(), transition_, referrer_)
                    ->GetUniqueID();
  }
  if (client) {
    client->CreateThrottlesForNavigation(*registry_);
  }
}

void NavigationRequest::RunEvent(Event event, base::OnceClosure on_proceed) {
  CHECK(!ended_);
  // An answer from an earlier event must not show while this one is still deferred.
  last_result_.reset();
  (registry_.get()->*event)(base::BindOnce(&NavigationRequest::OnResult,
                                           base::Unretained(this),
                                           std::move(on_proceed)));
}

void NavigationRequest::OnResult(base::OnceClosure on_proceed, Result result) {
  last_result_ = result;
  if (result.action() == NavigationThrottle::PROCEED) {
    if (on_proceed) {
      std::move(on_proceed).Run();
    }
    return;
  }
  EndUncommitted();
  // `done_` is set only by BeginNavigation(). A navigation driven step by step through the
  // protected methods has nobody to tell and stops here.
  if (done_) {
    // A refusal that carries no error of its own must not look like success, so net::OK becomes
    // net::ERR_ABORTED.
    net_error_ = result.net_error_code() != net::OK ? result.net_error_code()
                                                     : net::ERR_ABORTED;
    Finish();
  }
}

void NavigationRequest::EndUncommitted() {
  ended_ = true;
  NavigationEntry* pending = contents_->GetController().GetPendingEntry();
  // The tab may hold another navigation's pending entry by now; comparing ids keeps that one from
  // being discarded.
  if (pending && pending->GetUniqueID() == entry_id_) {
    contents_->GetController().DiscardPendingEntry();
  }
}

void NavigationRequest::CommitNavigation() {
  CHECK(!ended_);
  // Set before the tab is told, so HasCommitted() is already true for code that runs during the
  // calls below.
  committed_ = true;
  NavigationEntry* pending = contents_->GetController().GetPendingEntry();
  if (entry_id_ != 0 && pending && pending->GetUniqueID() == entry_id_) {
    // The entry holds where the navigation ended, past its redirects.
    pending->SetURL(GetURL());
    contents_->GetController().CommitPendingEntry(this);
  } else {
    // There is no entry of its own to commit here, so a sub-frame's URL is written to its host
    // directly.
    if (RenderFrameHost* frame = FindFrame(); frame && !is_in_main_frame_) {
      frame->last_committed_url_ = GetURL();
    }
    contents_->DidFinishNavigation(this);
  }
  CreateSubresourceFactory();
  // The load finished while a throttle still held the response. OnComplete() left the ending to
  // this point.
  if (load_complete_) {
    ended_ = true;
    Finish();
  }
}

RenderFrameHost* NavigationRequest::FindFrame() {
  const int frame_tree_node_id = GetFrameTreeNodeId();
  RenderFrameHost* frame = nullptr;
  contents_->ForEachRenderFrameHost([&](RenderFrameHost* candidate) {
    if (candidate->GetFrameTreeNodeId() == frame_tree_node_id) {
      frame = candidate;
    }
  });
  return frame;
}

void NavigationRequest::CreateSubresourceFactory() {
  // Both are set by BeginNavigation(), so a navigation driven step by step commits without a
  // subresource factory.
  if (!client_ || !bind_network_factory_) {
    return;
  }
  const int frame_tree_node_id = GetFrameTreeNodeId();
  RenderFrameHost* frame = FindFrame();
  if (!frame) {
    return;
  }
  RenderProcessHost* process = frame->GetProcess();
  network::URLLoaderFactoryBuilder builder;
  mojo::PendingRemote<network::mojom::TrustedURLLoaderHeaderClient>
      header_client;
  // Runs before Finish(), because the client may add proxies to `builder` and fill
  // `header_client`. Unlike the navigation's own factory, this one names the frame's process (0 if
  // it has none) and passes no navigation id and no task runner.
  client_->WillCreateURLLoaderFactory(
      contents_->GetBrowserContext(), process ? process->GetID() : 0,
      frame_tree_node_id,
      ContentBrowserClient::URLLoaderFactoryType::kDocumentSubResource,
      std::nullopt, nullptr, builder, &header_client);
  // The previous document's factory goes with it.
  frame->subresource_factory_.reset();
  frame->subresource_factory_.Bind(std::move(builder).Finish(base::BindOnce(
      [](BindNetworkFactory bind,
         mojo::PendingRemote<network::mojom::TrustedURLLoaderHeaderClient>
             header_client,
         mojo::PendingReceiver<network::mojom::URLLoaderFactory> receiver) {
        bind.Run(std::move(receiver), std::move(header_client));
      },
      bind_network_factory_, std::move(header_client))));
}

void NavigationRequest::BeginNavigation(ContentBrowserClient* client,
                                        base::OnceClosure done) {
  BeginNavigation(client,
                  base::BindRepeating(&BindDefaultPartitionNetwork,
                                      contents_->GetBrowserContext()),
                  std::move(done));
}

void NavigationRequest::BeginNavigation(ContentBrowserClient* client,
                                        BindNetworkFactory bind_network_factory,
                                        base::OnceClosure done) {
  // One request runs once. A second call fails here while the first is running, and in Register()
  // after it has finished, since running `done_` empties it.
  CHECK(client && done && !done_);
  done_ = std::move(done);
  client_ = client;
  // Kept as a copy, since the parameter is moved into StartLoad() below and the commit needs the
  // binder again for subresources. These members are set before the throttles run because they may
  // answer at once.
  bind_network_factory_ = bind_network_factory;
  StartThrottling(client);
  RunEvent(&NavigationThrottleRegistry::WillStartRequest,
           base::BindOnce(&NavigationRequest::StartLoad, base::Unretained(this),
                          client, std::move(bind_network_factory)));
}

// Runs once the throttles let the request start, so a navigation refused there does not reach the
// client's factory hook or the network.
void NavigationRequest::StartLoad(ContentBrowserClient* client,
                                  BindNetworkFactory bind_network_factory) {
  network::URLLoaderFactoryBuilder builder;
  mojo::PendingRemote<network::mojom::TrustedURLLoaderHeaderClient>
      header_client;
  client->WillCreateURLLoaderFactory(
      contents_->GetBrowserContext(), /*render_process_id=*/-1,
      GetFrameTreeNodeId(),
      ContentBrowserClient::URLLoaderFactoryType::kNavigation, navigation_id_,
      navigation_response_task_runner_, builder, &header_client);
  factory_.Bind(std::move(builder).Finish(base::BindOnce(
      [](BindNetworkFactory bind,
         mojo::PendingRemote<network::mojom::TrustedURLLoaderHeaderClient>
             header_client,
         mojo::PendingReceiver<network::mojom::URLLoaderFactory> receiver) {
        bind.Run(std::move(receiver), std::move(header_client));
      },
      std::move(bind_network_factory), std::move(header_client))));

  network::ResourceRequest request;
  request.url = GetURL();
  request.initiator = initiator_;
  request.referrer = referrer_.url;
  request.resource_type = is_in_main_frame_ ? 0 : 1;
  request.has_user_gesture = user_gesture_;
  // A copy of the chain at the start; later redirects are appended to the member and not to this
  // request.
  request.navigation_redirect_chain = redirect_chain_;
  if (is_in_main_frame_) {
    // The network keys what it keeps for a site (its HSTS state) by the top
    // frame; the proxies move it along each redirect.
    const url::Origin origin = url::Origin::Create(GetURL());
    request.trusted_params.emplace();
    request.trusted_params->isolation_info = net::IsolationInfo::Create(
        net::IsolationInfo::RequestType::kMainFrame, origin, origin,
        net::SiteForCookies::FromOrigin(origin));
  }
  loader_ = std::make_unique<NavigationURLLoader>(
      contents_->GetBrowserContext(), std::move(request),
      std::move(interceptors_), factory_.get(), this);
  // Must be set before Start(): the loader then halts at each redirect until FollowRedirect(),
  // which gives the throttles time to answer.
  loader_->set_wait_for_follow_redirect();
  loader_->Start();
}

void NavigationRequest::OnReceiveRedirect(
    const net::RedirectInfo& redirect_info,
    network::mojom::URLResponseHeadPtr head) {
  // Finish() is posted, so the loader can still deliver messages after the end, and RunEvent()
  // would hit its CHECK.
  if (ended_) {
    return;
  }
  // Added before the throttles run, so GetURL() already names the target: after a redirect from a
  // to b the chain is {a, b} and they judge b.
  redirect_chain_.push_back(redirect_info.new_url);
  // A throttle that ends the navigation here ends it from a posted task:
  // the loader is still on the stack.
  RunEvent(&NavigationThrottleRegistry::WillRedirectRequest,
           base::BindOnce(
               [](NavigationRequest* self) { self->loader_->FollowRedirect(); },
               base::Unretained(this)));
}

void NavigationRequest::OnReceiveResponse(
    network::mojom::URLResponseHeadPtr head,
    mojo::ScopedDataPipeConsumerHandle body,
    std::optional<std::vector<uint8_t>> cached_metadata) {
  if (ended_) {
    return;
  }
  response_code_ = head && head->headers ? head->headers->response_code() : 0;
  body_ = std::move(body);
  if (body_.is_valid()) {
    // Read as the page would be, so a body larger than its pipe completes.
    body_watcher_.Watch(body_.get(), MOJO_HANDLE_SIGNAL_READABLE,
                        base::BindRepeating(&NavigationRequest::ReadBody,
                                            base::Unretained(this)));
  }
  // The body is already being watched, so `body_text_` can grow while a throttle holds the
  // response back.
  RunEvent(&NavigationThrottleRegistry::WillProcessResponse,
           base::BindOnce(&NavigationRequest::CommitNavigation,
                          base::Unretained(this)));
}

// Empties the pipe into `body_text_`. With 3 bytes left and the writer gone, the first pass
// appends them, the second gets an error and the watch is cancelled. If the writer is still open,
// the read says to wait and the watcher calls again later.
void NavigationRequest::ReadBody(MojoResult result) {
  while (result == MOJO_RESULT_OK) {
    base::span<const uint8_t> buffer;
    result = body_->BeginReadData(buffer);
    if (result == MOJO_RESULT_SHOULD_WAIT) {
      return;
    }
    if (result == MOJO_RESULT_OK) {
      body_text_.append(buffer.begin(), buffer.end());
      // Gives the buffer back and marks all of it as read; a smaller count would make the next
      // pass append the same bytes again.
      body_->EndReadData(buffer.size());
    }
  }
  // All read, or the pipe broke: the completion tells which.
  body_watcher_.Cancel();
}

void NavigationRequest::OnUploadProgress(int64_t current_position,
                                         int64_t total_size,
                                         base::OnceClosure ack_callback) {
  // Acknowledged at once, because the sender waits for this before it reports more progress.
  std::move(ack_callback).Run();
}

// An error before the commit ends the navigation and drops its entry. An error after it leaves the
// commit in place, so HasCommitted() can be true together with a failing net_error(). Success
// before the commit is just noted.
void NavigationRequest::OnComplete(
    const network::URLLoaderCompletionStatus& status) {
  if (ended_ || !done_) {
    return;
  }
  if (status.error_code != net::OK && !committed_) {
    net_error_ = status.error_code;
    EndUncommitted();
    Finish();
    return;
  }
  net_error_ = status.error_code;
  load_complete_ = true;
  // A response still held by a throttle finishes at its commit.
  if (committed_) {
    ended_ = true;
    Finish();
  }
}

void NavigationRequest::Finish() {
  // Posted: the loader that told the end may still be on the stack.
  base::SequencedTaskRunner::GetCurrentDefault()->PostTask(
      FROM_HERE, base::BindOnce(
                     [](base::WeakPtr<NavigationRequest> self) {
                       if (!self) {
                         return;
                       }
                       // The order matters: with the loader gone no more messages arrive, then the
                       // rest of the body is read, and the watch is cancelled before its handle
                       // closes. `done_` comes last, so the caller sees the full body, and nothing
                       // reads `self` after it.
                       self->loader_.reset();
                       // What the body pipe still holds belongs to the
                       // document.
                       if (self->body_.is_valid()) {
                         self->ReadBody(MOJO_RESULT_OK);
                       }
                       self->body_watcher_.Cancel();
                       self->body_.reset();
                       std::move(self->done_).Run();
                     },
                     weak_factory_.GetWeakPtr()));
}

}  // namespace content
