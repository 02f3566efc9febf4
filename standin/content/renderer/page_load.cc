/*
 * Loads a page by starting one main-frame navigation and fanning out from each committed document
 * into sub-frame navigations and subresource requests. The counter pending_ ties them together: it
 * rises before a piece of work starts and falls in EndOne(), and its fall to zero posts the
 * caller's closure. Navigations and loads stay in their vectors until the page load is destroyed,
 * so the raw navigation pointers bound into callbacks remain valid while those callbacks can still
 * run.
 */
#include "content/renderer/page_load.h"

#include <utility>

#include "base/check.h"
#include "base/functional/bind.h"
#include "base/task/sequenced_task_runner.h"
#include "content/public/browser/render_frame_host.h"
#include "content/public/browser/web_contents.h"
#include "content/public/common/referrer.h"
#include "content/renderer/html_subresources.h"
#include "mojo/public/cpp/bindings/receiver.h"
#include "mojo/public/cpp/bindings/remote.h"
#include "mojo/public/cpp/system/data_pipe.h"
#include "mojo/public/cpp/system/simple_watcher.h"
#include "net/base/net_errors.h"
#include "services/network/public/cpp/resource_request.h"
#include "services/network/public/mojom/url_loader.mojom.h"
#include "services/network/public/mojom/url_loader_factory.mojom.h"
#include "url/origin.h"

namespace content {

// One subresource request: follows its redirects, reads its body to the end
// and tells the page load once the load completed or its pipes closed.
class PageLoad::SubresourceLoad : public network::mojom::URLLoaderClient {
 public:
  explicit SubresourceLoad(base::OnceClosure done) : done_(std::move(done)) {}
  SubresourceLoad(const SubresourceLoad&) = delete;
  SubresourceLoad& operator=(const SubresourceLoad&) = delete;
  ~SubresourceLoad() override = default;

  void Start(network::mojom::URLLoaderFactory* factory,
             int32_t request_id,
             const network::ResourceRequest& request) {
    factory->CreateLoaderAndStart(loader_.BindNewPipeAndPassReceiver(),
                                  request_id, /*options=*/0, request,
                                  receiver_.BindNewPipeAndPassRemote(),
                                  net::MutableNetworkTrafficAnnotationTag());
    // Can be set only once the receiver is bound, so it follows CreateLoaderAndStart(). Unretained
    // holds because receiver_ is a member and drops the handler when it is destroyed.
    receiver_.set_disconnect_handler(
        base::BindOnce(&SubresourceLoad::End, base::Unretained(this)));
  }

  // network::mojom::URLLoaderClient:
  void OnReceiveEarlyHints() override {}
  void OnReceiveResponse(network::mojom::URLResponseHeadPtr head,
                         mojo::ScopedDataPipeConsumerHandle body,
                         std::optional<std::vector<uint8_t>>) override {
    body_ = std::move(body);
    // A response may come without a body; its handle is then invalid and there is nothing to
    // watch.
    if (body_.is_valid()) {
      body_watcher_.Watch(body_.get(), MOJO_HANDLE_SIGNAL_READABLE,
                          base::BindRepeating(&SubresourceLoad::ReadBody,
                                              base::Unretained(this)));
    }
  }
  void OnReceiveRedirect(const net::RedirectInfo&,
                         network::mojom::URLResponseHeadPtr) override {
    // The loader pauses at a redirect until told to go on, so without this call the request would
    // never end. The empty arguments leave headers and the new URL unchanged.
    loader_->FollowRedirect({}, {}, {}, std::nullopt);
  }
  void OnUploadProgress(int64_t, int64_t, base::OnceClosure ack) override {
    // The sender waits for this acknowledgement before it reports more progress.
    std::move(ack).Run();
  }
  void OnTransferSizeUpdated(int32_t) override {}
  // The status is ignored: a failed subresource counts as ended just like a successful one.
  void OnComplete(const network::URLLoaderCompletionStatus&) override { End(); }

 private:
  // Drops what has arrived; stops watching once the pipe has closed.
  void ReadBody(MojoResult) {
    uint8_t buffer[4096];
    size_t read = 0;
    MojoResult result;
    // Reads until the pipe has nothing more to give: 10000 waiting bytes take at least three
    // passes of up to 4096 each. MOJO_RESULT_SHOULD_WAIT then means empty but still open, and the
    // watcher calls again; another result means no more data can come.
    do {
      result = body_->ReadData(buffer, read);
    } while (result == MOJO_RESULT_OK);
    if (result != MOJO_RESULT_SHOULD_WAIT) {
      body_watcher_.Cancel();
    }
  }

  void End() {
    // Completion and disconnection can both lead here; done_ is null after the first, so the load
    // is counted down once only.
    if (!done_) {
      return;
    }
    // The watch stops before its handle closes, and both pipes close before done_ runs, so no
    // client call follows the report.
    body_watcher_.Cancel();
    body_.reset();
    receiver_.reset();
    loader_.reset();
    std::move(done_).Run();
  }

  base::OnceClosure done_;
  mojo::Remote<network::mojom::URLLoader> loader_;
  mojo::Receiver<network::mojom::URLLoaderClient> receiver_{this};
  mojo::ScopedDataPipeConsumerHandle body_;
  // Declared after body_ and so destroyed before it, ending the watch while the handle is still
  // open. Automatic arming renews the watch after each ReadBody().
  mojo::SimpleWatcher body_watcher_{
      FROM_HERE, mojo::SimpleWatcher::ArmingPolicy::AUTOMATIC};
};

PageLoad::PageLoad(WebContents* contents, ContentBrowserClient* client)
    : contents_(contents), client_(client) {
  CHECK(contents_ && client_);
}

PageLoad::~PageLoad() {
  // Loads first: their pipes may lead into the frames' factories.
  loads_.clear();
  navigations_.clear();
}

void PageLoad::Start(const GURL& url, base::OnceClosure done) {
  // navigations_ is never emptied before destruction, so this also rejects a second Start() after
  // the first has finished.
  CHECK(done && !done_ && navigations_.empty());
  done_ = std::move(done);
  Navigate(nullptr, url, 0);
}

// A null parent means the main frame. Otherwise a child frame is added to the tab first, and the
// navigation carries the parent's origin and URL as initiator and referrer.
void PageLoad::Navigate(RenderFrameHost* parent, const GURL& url, int depth) {
  auto navigation = std::make_unique<NavigationRequest>(contents_, url);
  NavigationRequest* raw = navigation.get();
  if (parent) {
    raw->set_subframe(contents_->AddChildFrame(parent, GURL()));
    raw->set_initiator_origin(parent->GetLastCommittedOrigin());
    raw->set_referrer(Referrer::SanitizeForRequest(
        url, Referrer(parent->GetLastCommittedURL(),
                      network::mojom::ReferrerPolicy::kDefault)));
  } else {
    raw->set_transition(ui::PAGE_TRANSITION_TYPED);
  }
  navigations_.push_back(std::move(navigation));
  // Stored and counted before it begins, so a navigation that ends at once still finds its count
  // in place.
  ++pending_;
  base::OnceClosure on_done = base::BindOnce(
      &PageLoad::OnNavigationDone, weak_factory_.GetWeakPtr(), raw, depth);
  if (bind_network_factory_) {
    raw->BeginNavigation(client_, bind_network_factory_, std::move(on_done));
  } else {
    raw->BeginNavigation(client_, std::move(on_done));
  }
}

void PageLoad::OnNavigationDone(NavigationRequest* navigation, int depth) {
  if (depth == 0) {
    // A navigation that neither committed nor recorded an error becomes net::ERR_FAILED, so
    // net::OK is left to mean a commit.
    main_frame_error_ = navigation->HasCommitted() ? net::OK
                        : navigation->net_error() != net::OK
                            ? navigation->net_error()
                            : net::ERR_FAILED;
  }
  if (navigation->HasCommitted()) {
    LoadDocument(navigation, depth);
  }
  // Comes after LoadDocument(), which has already counted the document's own requests. With two
  // images pending_ goes 1, 3, 2 here, and reaches 0 only when both images end.
  EndOne();
}

void PageLoad::LoadDocument(NavigationRequest* navigation, int depth) {
  RenderFrameHost* frame = navigation->FindFrame();
  if (!frame) {
    return;
  }
  const GURL document_url = navigation->GetURL();
  const url::Origin origin = url::Origin::Create(document_url);
  for (const HtmlSubresource& resource :
       ExtractHtmlSubresources(navigation->body_text(), document_url)) {
    if (resource.type == blink::mojom::ResourceType::kSubFrame) {
      // A document at depth 2 may still add frames at depth 3; one at depth 3 adds none.
      // sub_frames_ is never lowered, so the limit covers the whole page.
      if (depth < kMaxFrameDepth && sub_frames_ < kMaxSubFrames) {
        ++sub_frames_;
        Navigate(frame, resource.url, depth + 1);
      }
      continue;
    }
    network::mojom::URLLoaderFactory* factory =
        frame->subresource_factory_.is_bound()
            ? frame->subresource_factory_.get()
            : nullptr;
    // Skipped before anything is counted, so a frame without a bound factory cannot keep the page
    // load waiting.
    if (!factory) {
      continue;
    }
    network::ResourceRequest request;
    request.url = resource.url;
    request.resource_type = static_cast<int>(resource.type);
    request.initiator = origin;
    request.referrer =
        Referrer::SanitizeForRequest(
            resource.url,
            Referrer(document_url, network::mojom::ReferrerPolicy::kDefault))
            .url;
    loads_.push_back(std::make_unique<SubresourceLoad>(
        base::BindOnce(&PageLoad::EndOne, weak_factory_.GetWeakPtr())));
    ++pending_;
    // The size is taken after the push, so request ids start at 1 and do not repeat within the
    // page.
    loads_.back()->Start(factory, static_cast<int32_t>(loads_.size()), request);
  }
}

void PageLoad::EndOne() {
  CHECK_GT(pending_, 0);
  // done_ is moved out below, so it can be posted only once.
  if (--pending_ > 0 || !done_) {
    return;
  }
  // Posted: the load that ended last may still be on the stack.
  base::SequencedTaskRunner::GetCurrentDefault()->PostTask(FROM_HERE,
                                                           std::move(done_));
}

}  // namespace content
