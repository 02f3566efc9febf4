// A tab's page: the browser context it browses in, its history, what it
// shows (title, favicon, sound), the per-tab objects others attach to it as
// user data, which die with it, and its observers.
//
//   std::unique_ptr<content::WebContents> contents =
//       content::WebContents::Create(
//           content::WebContents::CreateParams(profile));
//   contents->GetBrowserContext() == profile;  // true
//   contents->GetController().LoadURL(GURL("https://a.example/"));
//
// A contents gets a renderer process at creation unless its parameters ask
// for none; the process is listed by RenderProcessHost::AllHostsIterator()
// and ends with the contents.
//
// Threading: the UI thread.

#ifndef STANDIN_CONTENT_PUBLIC_BROWSER_WEB_CONTENTS_H_
#define STANDIN_CONTENT_PUBLIC_BROWSER_WEB_CONTENTS_H_

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/functional/callback.h"
#include "base/functional/function_ref.h"
#include "base/location.h"
#include "base/memory/scoped_refptr.h"
#include "base/memory/weak_ptr.h"
#include "base/observer_list.h"
#include "base/supports_user_data.h"
#include "base/time/time.h"
#include "content/public/browser/global_request_id.h"
#include "content/public/browser/navigation_controller.h"
#include "content/public/browser/visibility.h"
#include "mojo/public/cpp/bindings/scoped_interface_endpoint_handle.h"
#include "third_party/blink/public/mojom/loader/resource_load_info.mojom.h"
#include "ui/gfx/native_widget_types.h"

namespace ui {
class ColorProvider;
}

namespace content {

class BrowserContext;
class NavigationHandle;
struct OpenURLParams;
class RenderFrameHost;
class RenderProcessHost;
class SiteInstance;
class WebContentsDelegate;
class WebContentsObserver;
class WebUI;

class WebContents : public base::SupportsUserData {
 public:
  struct CreateParams {
    enum RendererInitializationState {
      // A renderer process is made with the contents.
      kOkayToHaveRendererProcess,
      // None is made: the contents never loads a page of its own.
      kNoRendererProcess,
    };

    // `context` outlives the web contents.
    explicit CreateParams(BrowserContext* context,
                          base::Location creator_location = base::Location())
        : browser_context(context), creator_location(creator_location) {}

    BrowserContext* browser_context;
    base::Location creator_location;
    bool initially_hidden = false;
    RendererInitializationState desired_renderer_state =
        kOkayToHaveRendererProcess;
  };

  // REQUIRES: `params.browser_context` is not null.
  static std::unique_ptr<WebContents> Create(const CreateParams& params);

  WebContents(const WebContents&) = delete;
  WebContents& operator=(const WebContents&) = delete;
  // Destroys the user data first, while the context is still reachable;
  // then tells the observers.
  ~WebContents() override;

  BrowserContext* GetBrowserContext() const { return browser_context_; }

  // The contents whose frame tree holds the node; null when none does (the
  // id is -1, unknown, or its contents is gone).
  static WebContents* FromFrameTreeNodeId(int frame_tree_node_id);
  // The contents that holds `frame`; null for null.
  static WebContents* FromRenderFrameHost(RenderFrameHost* frame);
  RenderFrameHost* GetPrimaryMainFrame() const { return main_frame_.get(); }
  // Every frame of the tab, each parent before its children.
  void ForEachRenderFrameHost(base::FunctionRef<void(RenderFrameHost*)> visit);
  // The id of the main frame's node: unique in the process, never 0 or -1.
  int GetPrimaryMainFrameTreeNodeId() const { return main_frame_tree_node_id_; }
  base::WeakPtr<WebContents> GetWeakPtr() { return weak_factory_.GetWeakPtr(); }
  // The parameters it was made with.
  const CreateParams& create_params() const { return create_params_; }
  // Null for a contents made without one.
  RenderProcessHost* GetRenderProcessHost() const {
    return render_process_host_.get();
  }

  NavigationController& GetController() { return controller_; }
  const NavigationController& GetController() const { return controller_; }
  const GURL& GetLastCommittedURL() const;
  const GURL& GetVisibleURL() const;
  // The visible entry's title.
  const std::u16string& GetTitle() const;
  bool IsLoading() const { return is_loading_; }
  // The primary page's main document has finished loading: here, from its
  // commit on (there is no network), unless a test says otherwise.
  bool IsDocumentOnLoadCompletedInPrimaryMainFrame() const {
    return document_on_load_completed_;
  }

  Visibility GetVisibility() const { return visibility_; }
  // The tab is shown (made active); it becomes the last active now.
  void WasShown();
  void WasHidden();
  base::TimeTicks GetLastActiveTimeTicks() const { return last_active_time_; }

  bool IsCurrentlyAudible() const { return is_audible_; }
  bool IsAudioMuted() const { return is_muted_; }
  void SetAudioMuted(bool mute) { is_muted_ = mute; }

  // Runs an editing command ("ScrollToEndOfDocument") in the focused frame.
  // Without a page, the stand-in keeps the commands for tests
  // (WebContentsTester::GetEditCommands()).
  void ExecuteEditCommand(const std::string& command,
                          const std::optional<std::u16string>& value);

  // Replaces the selection of the focused editable field by `word`, as an
  // editing operation: the page's own paste handling never sees it. Kept
  // for tests (WebContentsTester::GetReplacements()).
  void Replace(const std::u16string& word);

  WebContentsDelegate* GetDelegate() const { return delegate_; }
  // `delegate` outlives its tenure (or is replaced first).
  void SetDelegate(WebContentsDelegate* delegate) { delegate_ = delegate; }
  // Asks the delegate to close the tab; nothing without a delegate.
  void Close();
  // Asks the delegate to open `params`; null (nothing opened) without one.
  // The platform's navigation-handle callback is not stood in.
  WebContents* OpenURL(const OpenURLParams& params);

  void AddObserver(WebContentsObserver* observer);
  void RemoveObserver(WebContentsObserver* observer);
  void DidStartNavigation(NavigationHandle* handle);
  void ReadyToCommitNavigation(NavigationHandle* handle);
  void DidFinishNavigation(NavigationHandle* handle);
  void PrimaryPageChanged(const GURL& url);
  // The load ended: no longer loading, observers are told.
  void DidStopLoading();

  // The site instance of the primary main frame's document.
  SiteInstance* GetSiteInstance() const { return site_instance_.get(); }

  // The window the tab is shown in, which owns the dialogs it opens; null
  // for a tab in no window. The view layer (or a test) sets it.
  gfx::NativeWindow GetTopLevelNativeWindow() const {
    return top_level_native_window_;
  }
  void SetTopLevelNativeWindow(gfx::NativeWindow window) {
    top_level_native_window_ = window;
  }

  // The tab's own colour provider, when its view has one; null for a tab not
  // shown in a window. The provider outlives its use by the tab.
  const ui::ColorProvider* GetColorProvider() const { return color_provider_; }
  void SetColorProvider(const ui::ColorProvider* provider) {
    color_provider_ = provider;
  }

  // The internal page the tab shows: made by the first installed controller
  // factory that serves the committed URL; null for any other page. A
  // navigation or reload disallows its handlers' script calls first.
  WebUI* GetWebUI() const { return web_ui_.get(); }

 private:
  friend class NavigationController;
  friend class RenderFrameHost;
  friend class WebContentsTester;
  // The renderer's page load adds the frames its documents name.
  friend class PageLoad;

  explicit WebContents(const CreateParams& params);

  // What stands for the tab's renderer in tests (WebContentsTester): an
  // associated interface's binder for every frame, present and later.
  using RendererBinder = base::RepeatingCallback<void(
      RenderFrameHost*, mojo::ScopedInterfaceEndpointHandle)>;
  void SetRendererBinder(const std::string& name, RendererBinder binder);
  void InstallRendererBinders(RenderFrameHost* frame);
  std::map<std::string, RendererBinder> renderer_binders_;

  // A frame's resource finished loading (WebContentsTester).
  void ResourceLoadComplete(RenderFrameHost* frame,
                            const GlobalRequestID& request_id,
                            const blink::mojom::ResourceLoadInfo& info);

  // The frame-tree changes a test makes (WebContentsTester).
  RenderFrameHost* AddChildFrame(RenderFrameHost* parent, const GURL& url);
  void RemoveFrame(RenderFrameHost* frame);
  RenderFrameHost* ReplaceFrame(RenderFrameHost* frame);

  void RenderFrameCreated(RenderFrameHost* frame);
  void RenderFrameDeleted(RenderFrameHost* frame);
  void RenderFrameHostChanged(RenderFrameHost* old_host,
                              RenderFrameHost* new_host);

  BrowserContext* const browser_context_;
  const CreateParams create_params_;
  const int main_frame_tree_node_id_;
  std::unique_ptr<RenderProcessHost> render_process_host_;
  // After the process, which the frame reports.
  std::unique_ptr<RenderFrameHost> main_frame_;
  NavigationController controller_{this};
  Visibility visibility_;
  base::TimeTicks last_active_time_;
  bool is_loading_ = false;
  bool document_on_load_completed_ = false;
  bool is_audible_ = false;
  bool is_muted_ = false;
  std::vector<std::pair<std::string, std::optional<std::u16string>>>
      edit_commands_;
  std::vector<std::u16string> replacements_;
  WebContentsDelegate* delegate_ = nullptr;
  base::ObserverList<WebContentsObserver> observers_;
  scoped_refptr<SiteInstance> site_instance_;
  const ui::ColorProvider* color_provider_ = nullptr;
  gfx::NativeWindow top_level_native_window_ = nullptr;

  // A commit of `url` in the main frame: the old page's WebUI goes, and the
  // new one comes when a factory serves `url`.
  void CommitWebUI(const GURL& url);
  std::unique_ptr<WebUI> web_ui_;

  base::WeakPtrFactory<WebContents> weak_factory_{this};
};

}  // namespace content

#endif  // STANDIN_CONTENT_PUBLIC_BROWSER_WEB_CONTENTS_H_
