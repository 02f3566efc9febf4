/*
 * Models a browser tab: its tree of frames, its navigation entries, its WebUI and the observers
 * that hear of changes. Loading a URL commits at once: NavigationController swaps the WebUI,
 * announces the commit, stores the entry, updates the tab and then reports the new page and the
 * finished navigation. The contents own the main frame and each frame owns its children, while a
 * process-wide map leads from frame-tree-node ids to the contents. Observers are told of a removed
 * or replaced frame while it still exists.
 */
#include "content/public/browser/web_contents.h"

#include <map>
#include <vector>

#include "base/no_destructor.h"
#include "base/task/sequenced_task_runner.h"

#include "base/check.h"
#include "base/functional/bind.h"
#include "content/browser/renderer_host/navigation_request.h"
#include "content/public/browser/navigation_handle.h"
#include "content/public/browser/page.h"
#include "content/public/browser/render_frame_host.h"
#include "content/public/browser/open_url_params.h"
#include "content/public/browser/render_process_host.h"
#include "content/public/browser/site_instance.h"
#include "content/public/browser/web_contents_delegate.h"
#include "content/public/browser/web_contents_observer.h"
#include "content/public/browser/web_ui.h"
#include "content/public/browser/web_ui_controller_factory.h"

namespace content {

namespace {

// The renderer of one tab. There is no process to talk to here, so it has
// no channel; it exists so that renderers can be counted.
class TabRenderProcessHost : public RenderProcessHost {
 public:
  // `context` is kept as a plain pointer, so it has to outlive the tab that owns this host.
  explicit TabRenderProcessHost(BrowserContext* context) : context_(context) {}

  BrowserContext* GetBrowserContext() override { return context_; }
  IPC::ChannelProxy* GetChannel() override { return nullptr; }

 private:
  BrowserContext* const context_;
};

// A browser-initiated main-frame navigation that committed.
class CommittedNavigation : public NavigationHandle {
 public:
  CommittedNavigation(WebContents* contents, const GURL& url)
      : contents_(contents), url_(url) {}

  WebContents* GetWebContents() override { return contents_; }
  const GURL& GetURL() override { return url_; }
  bool IsInMainFrame() const override { return true; }
  bool IsInPrimaryMainFrame() const override { return true; }
  bool IsSameDocument() const override { return false; }
  bool HasCommitted() const override { return true; }
  bool IsErrorPage() const override { return false; }
  int64_t GetNavigationId() const override { return navigation_id_; }

 private:
  WebContents* const contents_;
  const GURL url_;
  const int64_t navigation_id_ = NavigationRequest::CreateUniqueNavigationId();
};

// Frame-tree-node ids of live contents, so that code holding only an id finds
// its tab.
std::map<int, WebContents*>& FrameTreeNodes() {
  static base::NoDestructor<std::map<int, WebContents*>> nodes;
  return *nodes;
}

// Main frames and child frames of all tabs draw from this one counter. The first id is 1, so 0
// never names a node.
int NextFrameTreeNodeId() {
  static int next_id = 0;
  return ++next_id;
}

}  // namespace

RenderFrameHost::RenderFrameHost(WebContents* contents,
                                 RenderFrameHost* parent,
                                 int frame_tree_node_id)
    : contents_(contents),
      parent_(parent),
      frame_tree_node_id_(frame_tree_node_id) {
  // Overwrites an entry already there for the id, which happens when ReplaceFrame makes a second
  // host for the same node.
  FrameTreeNodes()[frame_tree_node_id_] = contents_;
}

RenderFrameHost::~RenderFrameHost() {
  // Children are destroyed first, while their parent is still whole. The erase below goes by id
  // alone, even if a newer host has registered under it since.
  children_.clear();
  FrameTreeNodes().erase(frame_tree_node_id_);
}

BrowserContext* RenderFrameHost::GetBrowserContext() const {
  return contents_->GetBrowserContext();
}

RenderProcessHost* RenderFrameHost::GetProcess() const {
  return contents_->GetRenderProcessHost();
}

// static
RenderFrameHost* RenderFrameHost::FromID(const GlobalRenderFrameHostId& id) {
  return FromID(id.child_id, id.frame_routing_id);
}

// static
RenderFrameHost* RenderFrameHost::FromID(int process_id, int routing_id) {
  // The routing id serves as a frame-tree-node id to find the tab. The full pair is compared
  // afterwards, so a known routing id with the wrong process id still gives null.
  WebContents* contents = WebContents::FromFrameTreeNodeId(routing_id);
  if (!contents) {
    return nullptr;
  }
  RenderFrameHost* found = nullptr;
  contents->ForEachRenderFrameHost([&](RenderFrameHost* frame) {
    if (frame->GetGlobalId() ==
        GlobalRenderFrameHostId{process_id, routing_id}) {
      found = frame;
    }
  });
  return found;
}

// A tab without a renderer has no process to ask, so its frames carry process id 0 and FromID
// finds them under 0.
GlobalRenderFrameHostId RenderFrameHost::GetGlobalId() const {
  RenderProcessHost* process = GetProcess();
  return {process ? process->GetID() : 0, GetRoutingID()};
}

RenderFrameHost* RenderFrameHost::GetOutermostMainFrame() {
  RenderFrameHost* frame = this;
  while (frame->parent_) {
    frame = frame->parent_;
  }
  return frame;
}

// The answer is posted, so the callback does not run before this returns, and the calling thread
// needs a current default task runner. A point with no image set gives an empty bitmap; if a point
// is listed twice, the later one wins.
void RenderFrameHost::GetImageAt(int x, int y, ImageCallback callback) {
  SkBitmap image;
  for (const auto& [point, bitmap] : images_at_) {
    if (point == std::make_pair(x, y)) {
      image = bitmap;
    }
  }
  base::SequencedTaskRunner::GetCurrentDefault()->PostTask(
      FROM_HERE, base::BindOnce(std::move(callback), std::move(image)));
}

// static
WebContents* WebContents::FromRenderFrameHost(RenderFrameHost* frame) {
  return frame ? frame->contents_ : nullptr;
}

// Visits parents before children and siblings in order, using a stack instead of recursion. With a
// main frame holding A and B, and A holding A1, the order is main, A, A1, B. A frame's children
// are read after its visit, so `visit` may add children to that frame but must not destroy it.
void WebContents::ForEachRenderFrameHost(
    base::FunctionRef<void(RenderFrameHost*)> visit) {
  std::vector<RenderFrameHost*> pending = {main_frame_.get()};
  while (!pending.empty()) {
    RenderFrameHost* frame = pending.back();
    pending.pop_back();
    visit(frame);
    // Pushed in reverse, because the stack gives back the last one pushed: the first child is then
    // visited first.
    for (auto it = frame->children_.rbegin(); it != frame->children_.rend();
         ++it) {
      pending.push_back(it->get());
    }
  }
}

// Reaches the frames that exist now; the stored copy is what AddChildFrame and ReplaceFrame
// install on later ones. A second binder under the same name replaces the first.
void WebContents::SetRendererBinder(const std::string& name,
                                    RendererBinder binder) {
  renderer_binders_[name] = std::move(binder);
  ForEachRenderFrameHost(
      [this](RenderFrameHost* frame) { InstallRendererBinders(frame); });
}

void WebContents::InstallRendererBinders(RenderFrameHost* frame) {
  for (const auto& [name, binder] : renderer_binders_) {
    // The frame is bound in as the first argument, so one binder can serve the whole tab and still
    // know which frame asked. It is a raw pointer, so the callback must not run after the frame is
    // gone.
    frame->GetRemoteAssociatedInterfaces()->OverrideBinderForTesting(
        name, base::BindRepeating(binder, frame));
  }
}

RenderFrameHost* WebContents::AddChildFrame(RenderFrameHost* parent,
                                           const GURL& url) {
  // A parent from another tab would put a frame with this tab's contents into a foreign tree.
  CHECK_EQ(this, parent->contents_);
  parent->children_.push_back(std::unique_ptr<RenderFrameHost>(
      new RenderFrameHost(this, parent, NextFrameTreeNodeId())));
  RenderFrameHost* child = parent->children_.back().get();
  // URL, liveness and binders are in place before observers hear of the frame, so they can use it
  // from within RenderFrameCreated.
  child->last_committed_url_ = url;
  child->live_ = parent->live_;
  InstallRendererBinders(child);
  RenderFrameCreated(child);
  return child;
}

void WebContents::RemoveFrame(RenderFrameHost* frame) {
  RenderFrameHost* parent = frame->parent_;
  // The main frame has no parent and cannot be removed this way; it goes with the tab or through
  // ReplaceFrame.
  CHECK(parent);
  CHECK_EQ(this, frame->contents_);
  // Children go before their parent, as their renderer frames do.
  std::vector<RenderFrameHost*> going;
  // Lists each frame ahead of its descendants, so walking the list backwards gives children first.
  // If the frame holds A and B, and A holds C, `going` becomes frame, B, A, C, and the notices go
  // out as C, A, B, frame.
  std::vector<RenderFrameHost*> pending = {frame};
  while (!pending.empty()) {
    RenderFrameHost* next = pending.back();
    pending.pop_back();
    going.push_back(next);
    for (const auto& child : next->children_) {
      pending.push_back(child.get());
    }
  }
  for (auto it = going.rbegin(); it != going.rend(); ++it) {
    RenderFrameDeleted(*it);
  }
  // Only now are the frames destroyed, the whole subtree with this one entry, so observers could
  // still read each frame during its notice.
  std::erase_if(parent->children_,
                [frame](const auto& child) { return child.get() == frame; });
}

// Puts a new host on the same node, as when a navigation changes renderer frames. URL, liveness
// and node id carry over, and observers get RenderFrameHostChanged followed by RenderFrameDeleted
// for the old host, with no RenderFrameCreated for the new one.
RenderFrameHost* WebContents::ReplaceFrame(RenderFrameHost* frame) {
  CHECK(frame->children_.empty());
  CHECK_EQ(this, frame->contents_);
  // Points at the pointer that owns the frame, either the tab's or one in the parent's list, so
  // the new host takes exactly the old one's place among its siblings.
  std::unique_ptr<RenderFrameHost>* slot = &main_frame_;
  if (frame->parent_) {
    for (auto& child : frame->parent_->children_) {
      if (child.get() == frame) {
        slot = &child;
      }
    }
  }
  // Fails for a parentless frame that is not this tab's main frame, before anything has been
  // moved.
  CHECK_EQ(frame, slot->get());
  const int node_id = frame->frame_tree_node_id_;
  std::unique_ptr<RenderFrameHost> old_host = std::move(*slot);
  old_host->children_.clear();
  // Made directly: the node keeps its id.
  *slot = std::unique_ptr<RenderFrameHost>(
      new RenderFrameHost(this, old_host->parent_, node_id));
  RenderFrameHost* new_host = slot->get();
  new_host->live_ = old_host->live_;
  new_host->last_committed_url_ = old_host->last_committed_url_;
  InstallRendererBinders(new_host);
  // Both hosts are alive through these two notices: the new one is already in the tree and
  // `old_host` holds the other.
  RenderFrameHostChanged(old_host.get(), new_host);
  RenderFrameDeleted(old_host.get());
  old_host.reset();
  // The old host's end took the node's entry with it.
  FrameTreeNodes()[node_id] = this;
  return new_host;
}

void WebContents::RenderFrameCreated(RenderFrameHost* frame) {
  for (WebContentsObserver& observer : observers_) {
    observer.RenderFrameCreated(frame);
  }
}

void WebContents::RenderFrameDeleted(RenderFrameHost* frame) {
  for (WebContentsObserver& observer : observers_) {
    observer.RenderFrameDeleted(frame);
  }
}

void WebContents::RenderFrameHostChanged(RenderFrameHost* old_host,
                                         RenderFrameHost* new_host) {
  for (WebContentsObserver& observer : observers_) {
    observer.RenderFrameHostChanged(old_host, new_host);
  }
}

// static
WebContents* WebContents::FromFrameTreeNodeId(int frame_tree_node_id) {
  auto it = FrameTreeNodes().find(frame_tree_node_id);
  return it == FrameTreeNodes().end() ? nullptr : it->second;
}

// static
std::unique_ptr<WebContents> WebContents::Create(const CreateParams& params) {
  CHECK(params.browser_context);
  return std::unique_ptr<WebContents>(new WebContents(params));
}

WebContents::WebContents(const CreateParams& params)
    : browser_context_(params.browser_context),
      create_params_(params),
      main_frame_tree_node_id_(NextFrameTreeNodeId()),
      visibility_(params.initially_hidden ? Visibility::HIDDEN
                                          : Visibility::VISIBLE) {
  site_instance_ = SiteInstance::CreateForURL(browser_context_, GURL());
  // Comes before the main frame is made, whose liveness is taken from it. Without a renderer the
  // main frame starts as not live, and frames added or replaced later inherit that.
  if (params.desired_renderer_state ==
      CreateParams::kOkayToHaveRendererProcess) {
    render_process_host_ =
        std::make_unique<TabRenderProcessHost>(browser_context_);
  }
  main_frame_ = std::unique_ptr<RenderFrameHost>(
      new RenderFrameHost(this, nullptr, main_frame_tree_node_id_));
  main_frame_->live_ = render_process_host_ != nullptr;
}

WebContents::~WebContents() {
  // The page's handlers may still reach the tab and its context.
  if (web_ui_) {
    // The frame holds only a raw pointer, so it is cleared before the WebUI it points to is
    // destroyed.
    main_frame_->web_ui_ = nullptr;
    web_ui_.reset();
  }
  // Code that holds only a node id finds no tab that is going.
  ForEachRenderFrameHost([](RenderFrameHost* frame) {
    // The frames' own destructors erase the same ids again later, which then does nothing.
    FrameTreeNodes().erase(frame->GetFrameTreeNodeId());
  });
  // Runs while the observer list still works, so user data that also observes the tab can
  // unregister in its destructor; it then gets no WebContentsDestroyed.
  ClearAllUserData();
  for (WebContentsObserver& observer : observers_) {
    observer.WebContentsDestroyed();
  }
  // A second pass, so that during WebContentsDestroyed observers can still reach the tab.
  // Detaching them here keeps their later destructors from calling RemoveObserver on contents that
  // no longer exist.
  for (WebContentsObserver& observer : observers_) {
    observer.ResetWebContents();
  }
}

const GURL& WebContents::GetLastCommittedURL() const {
  // Needs no null check: the controller starts with an initial entry and its list is never left
  // empty.
  return controller_.GetLastCommittedEntry()->GetURL();
}

const GURL& WebContents::GetVisibleURL() const {
  return controller_.GetVisibleEntry()->GetVirtualURL();
}

const std::u16string& WebContents::GetTitle() const {
  return controller_.GetVisibleEntry()->GetTitle();
}

void WebContents::WasShown() {
  visibility_ = Visibility::VISIBLE;
  last_active_time_ = base::TimeTicks::Now();
}

void WebContents::WasHidden() {
  visibility_ = Visibility::HIDDEN;
}

void WebContents::ExecuteEditCommand(
    const std::string& command,
    const std::optional<std::u16string>& value) {
  edit_commands_.emplace_back(command, value);
}

void WebContents::Replace(const std::u16string& word) {
  replacements_.push_back(word);
}

// Only asks the delegate, and does nothing without one. The delegate may destroy the tab during
// the call, so no member may be touched after it.
void WebContents::Close() {
  if (delegate_) {
    delegate_->CloseContents(this);
  }
}

WebContents* WebContents::OpenURL(const OpenURLParams& params) {
  return delegate_ ? delegate_->OpenURLFromTab(this, params) : nullptr;
}

void WebContents::AddObserver(WebContentsObserver* observer) {
  observers_.AddObserver(observer);
}

void WebContents::RemoveObserver(WebContentsObserver* observer) {
  observers_.RemoveObserver(observer);
}

void WebContents::DidStartNavigation(NavigationHandle* handle) {
  for (WebContentsObserver& observer : observers_) {
    observer.DidStartNavigation(handle);
  }
}

void WebContents::ReadyToCommitNavigation(NavigationHandle* handle) {
  for (WebContentsObserver& observer : observers_) {
    observer.ReadyToCommitNavigation(handle);
  }
}

void WebContents::DidFinishNavigation(NavigationHandle* handle) {
  for (WebContentsObserver& observer : observers_) {
    observer.DidFinishNavigation(handle);
  }
}

void WebContents::ResourceLoadComplete(
    RenderFrameHost* frame,
    const GlobalRequestID& request_id,
    const blink::mojom::ResourceLoadInfo& info) {
  for (WebContentsObserver& observer : observers_) {
    observer.ResourceLoadComplete(frame, request_id, info);
  }
}

void WebContents::DidStopLoading() {
  // Cleared before the observers run, so one that asks during the notice is told that loading is
  // over.
  is_loading_ = false;
  for (WebContentsObserver& observer : observers_) {
    observer.DidStopLoading();
  }
}

// Drops the old WebUI even when the new URL has one too, then takes the first factory that both
// claims the URL and delivers a controller. If none does, the tab is left without a WebUI.
void WebContents::CommitWebUI(const GURL& url) {
  if (web_ui_) {
    // Handlers are silenced while the WebUI is still attached to the frame, before the teardown
    // begins.
    web_ui_->DisallowJavascriptOnAllHandlers();
    main_frame_->web_ui_ = nullptr;
    web_ui_.reset();
  }
  for (WebUIControllerFactory* factory :
       WebUIControllerFactory::GetFactories()) {
    if (!factory->UseWebUIForURL(browser_context_, url)) {
      continue;
    }
    // The controller is created with a pointer to its WebUI, so the WebUI comes first. It stays
    // local until a controller exists, and a factory that returns null leaves nothing behind.
    auto web_ui = std::make_unique<WebUI>(this);
    std::unique_ptr<WebUIController> controller =
        factory->CreateWebUIControllerForURL(web_ui.get(), url);
    if (!controller) {
      continue;
    }
    web_ui->SetController(std::move(controller));
    web_ui_ = std::move(web_ui);
    main_frame_->web_ui_ = web_ui_.get();
    return;
  }
}

void WebContents::PrimaryPageChanged(const GURL& url) {
  // Lives only for this call, so observers must not keep a reference to it.
  Page page(url);
  for (WebContentsObserver& observer : observers_) {
    observer.PrimaryPageChanged(page);
  }
}

NavigationController::NavigationController(WebContents* contents)
    : contents_(contents) {
  // Keeps the list from ever being empty, which the getters that read the last entry depend on.
  // The first commit replaces this entry.
  entries_.push_back(std::make_unique<NavigationEntry>(GURL()));
  entries_.back()->is_initial_entry_ = true;
}

NavigationController::~NavigationController() = default;

// A pending entry is not considered, so the visible URL and title change only when it commits.
NavigationEntry* NavigationController::GetVisibleEntry() const {
  return entries_.back().get();
}

NavigationEntry* NavigationController::GetLastCommittedEntry() const {
  return entries_.back().get();
}

NavigationEntry* NavigationController::GetEntryAtIndex(int index) const {
  CHECK(index >= 0 && index < GetEntryCount());
  return entries_[index].get();
}

void NavigationController::LoadURL(const GURL& url) {
  LoadURL(url, Referrer(), ui::PAGE_TRANSITION_LINK, std::string());
}

void NavigationController::LoadURL(const GURL& url,
                                   const Referrer& referrer,
                                   ui::PageTransition transition,
                                   const std::string& /*extra_headers*/) {
  // The handle lives on the stack. All notices, from DidStartNavigation to DidFinishNavigation,
  // are sent before this returns, and the pointer is dead afterwards.
  CommittedNavigation navigation(contents_, url);
  contents_->DidStartNavigation(&navigation);
  Commit(std::make_unique<NavigationEntry>(url, transition, referrer),
         &navigation);
}

void NavigationController::Reload(ReloadType type, bool check_for_repost) {
  // The reloaded document is a new one, which has not asked for answers yet.
  if (WebUI* web_ui = contents_->GetWebUI()) {
    web_ui->DisallowJavascriptOnAllHandlers();
  }
  // A reload is only recorded: no entry is committed and no observer is told.
  ++reload_count_;
  last_reload_type_ = type;
  last_reload_checked_for_repost_ = check_for_repost;
}

void NavigationController::GoBack() {
  CHECK(CanGoBack());
  ++go_back_count_;
}

// Ids come from one counter shared by all entries, so at most one entry can match. A pending entry
// is found here before its commit and among the committed ones afterwards.
NavigationEntry* NavigationController::GetEntryWithUniqueID(int id) const {
  if (pending_entry_ && pending_entry_->GetUniqueID() == id) {
    return pending_entry_.get();
  }
  for (const auto& entry : entries_) {
    if (entry->GetUniqueID() == id) {
      return entry.get();
    }
  }
  return nullptr;
}

NavigationEntry* NavigationController::CreatePendingEntry(
    const GURL& url,
    ui::PageTransition transition,
    const Referrer& referrer) {
  // Destroys an earlier pending entry that was not committed, along with the validity of any
  // pointer to it.
  pending_entry_ = std::make_unique<NavigationEntry>(url, transition, referrer);
  return pending_entry_.get();
}

// The move leaves no pending entry, so a second commit needs another CreatePendingEntry first.
// Unlike LoadURL, this sends no DidStartNavigation; that is left to the caller.
void NavigationController::CommitPendingEntry(NavigationHandle* handle) {
  CHECK(pending_entry_);
  Commit(std::move(pending_entry_), handle);
}

void NavigationController::Commit(std::unique_ptr<NavigationEntry> entry,
                                  NavigationHandle* handle) {
  // Copied, because the entry is moved into the list before the last uses of its URL.
  const GURL url = entry->GetURL();
  // A navigation within the same document keeps the page, and therefore its WebUI and handlers.
  if (!handle->IsSameDocument()) {
    contents_->CommitWebUI(url);
  }
  // Observers hear this before the entry is stored, so the last committed URL they read is still
  // the previous one, although the WebUI is already the new one.
  contents_->ReadyToCommitNavigation(handle);
  // The placeholder goes with the first commit: after two commits the list has two entries, not
  // three.
  if (initial_entry_) {
    entries_.clear();
    initial_entry_ = false;
  }
  entries_.push_back(std::move(entry));
  // The tab's state is brought up to date before the two notices below, so observers of either see
  // the new URL and site instance.
  contents_->main_frame_->last_committed_url_ = url;
  contents_->document_on_load_completed_ = true;
  contents_->site_instance_ =
      SiteInstance::CreateForURL(contents_->browser_context_, url);
  contents_->PrimaryPageChanged(url);
  contents_->DidFinishNavigation(handle);
}

NavigationEntry::NavigationEntry(const GURL& url,
                                 ui::PageTransition transition,
                                 const Referrer& referrer)
    : url_(url),
      unique_id_([] {
        static int next_id = 0;
        return ++next_id;
      }()),
      transition_(transition),
      referrer_(referrer) {}

const Referrer& NavigationHandle::GetReferrer() const {
  // The getter returns a reference, so the empty answer has to be an object that outlives the
  // call. One instance is shared, and the getters below work the same way.
  static const base::NoDestructor<Referrer> none;
  return *none;
}

const std::optional<url::Origin>& NavigationHandle::GetInitiatorOrigin() const {
  static const base::NoDestructor<std::optional<url::Origin>> none;
  return *none;
}

const std::vector<GURL>& NavigationHandle::GetRedirectChain() const {
  static const base::NoDestructor<std::vector<GURL>> none;
  return *none;
}

const GURL& NavigationHandle::GetSearchableFormURL() const {
  static const base::NoDestructor<GURL> none;
  return *none;
}

const std::string& NavigationHandle::GetSearchableFormEncoding() const {
  static const base::NoDestructor<std::string> none;
  return *none;
}

OpenURLParams::OpenURLParams(const GURL& url,
                             const Referrer& referrer,
                             WindowOpenDisposition disposition,
                             ui::PageTransition transition,
                             bool is_renderer_initiated)
    : url(url),
      referrer(referrer),
      disposition(disposition),
      transition(transition),
      is_renderer_initiated(is_renderer_initiated) {}

OpenURLParams::OpenURLParams(const OpenURLParams&) = default;
OpenURLParams& OpenURLParams::operator=(const OpenURLParams&) = default;
OpenURLParams::~OpenURLParams() = default;

// static
OpenURLParams OpenURLParams::FromNavigationHandle(NavigationHandle* handle) {
  // The disposition is fixed to CURRENT_TAB, since a handle is not asked for one; a caller that
  // wants another sets it on the result.
  OpenURLParams params(handle->GetURL(), handle->GetReferrer(),
                       WindowOpenDisposition::CURRENT_TAB,
                       handle->GetPageTransition(),
                       handle->IsRendererInitiated());
  params.initiator_origin = handle->GetInitiatorOrigin();
  params.frame_tree_node_id = handle->GetFrameTreeNodeId();
  params.user_gesture = handle->HasUserGesture();
  params.redirect_chain = handle->GetRedirectChain();
  return params;
}

WebContentsObserver::WebContentsObserver(WebContents* contents) {
  Observe(contents);
}

WebContentsObserver::~WebContentsObserver() {
  Observe(nullptr);
}

// Leaves the old tab before joining the new one, so an observer is registered through here with
// one tab at most. Asking for the current tab again returns early and avoids a double
// registration; null just stops observing.
void WebContentsObserver::Observe(WebContents* contents) {
  if (contents == web_contents_) {
    return;
  }
  if (web_contents_) {
    web_contents_->RemoveObserver(this);
  }
  web_contents_ = contents;
  if (web_contents_) {
    web_contents_->AddObserver(this);
  }
}

// Called as the tab goes away, with `web_contents_` still set. Clearing it makes the
// Observe(nullptr) in the destructor compare null with null and return without touching the old
// tab.
void WebContentsObserver::ResetWebContents() {
  web_contents_->RemoveObserver(this);
  web_contents_ = nullptr;
}

}  // namespace content
