/*
 * Carries calls between a page that speaks JSON and the new tab page's mojo interfaces. The page
 * has to call createPageHandler on the factory first, giving the number of its receiving object;
 * this connects the handler remote and the page receiver, and handler calls are refused until
 * then. Each call is matched by method name and argument shape before it is forwarded. In the
 * other direction, mojom::Page notifications become JSON calls on the stored receiver number,
 * until the tab's primary page changes.
 */
#include "browser/ui/webui/new_tab_page/test/new_tab_page_binder.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/check.h"
#include "base/functional/bind.h"
#include "base/memory/raw_ptr.h"
#include "base/values.h"
#include "browser/ui/webui/new_tab_page/pelva_new_tab_ui.h"
#include "components/pelva_new_tab_ui/pelva_new_tab_page.mojom.h"
#include "content/public/browser/web_contents.h"
#include "content/public/browser/web_contents_observer.h"
#include "content/public/browser/web_ui.h"
#include "mojo/public/cpp/bindings/receiver.h"
#include "mojo/public/cpp/bindings/remote.h"

// The properties are getters, so `cr` is looked up when one is read and not when the object is
// defined. That lets this text run before cr.js has loaded. The interface strings have to equal
// the mojom names that Call() compares.
const char kNewTabPageBinding[] = R"js(
// Read by the page's script, after the page's own plumbing (cr.js) loaded.
window.pelvaNewTabBinding = {
  get factory() {
    return cr.remote('pelva_new_tab_page.mojom.PageHandlerFactory');
  },
  get pageHandler() {
    return cr.remote('pelva_new_tab_page.mojom.PageHandler');
  },
};
)js";

namespace {

namespace mojom = pelva_new_tab_page::mojom;
using content::WebUIPageBridge;
using Reply = WebUIPageBridge::InterfaceBinder::Reply;

// The address goes as text, since base::Value has no URL type.
base::Value::Dict BackgroundValue(const mojom::CustomImageBackground& b) {
  return base::Value::Dict()
      .Set("imageUrl", b.image_url.spec())
      .Set("color", b.color)
      .Set("random", b.random);
}

// Keeps the order of the input; no backgrounds give an empty list, not a null.
base::Value::List BackgroundsValue(
    const std::vector<mojom::CustomImageBackgroundPtr>& backgrounds) {
  base::Value::List list;
  for (const auto& b : backgrounds) {
    list.Append(BackgroundValue(*b));
  }
  return list;
}

// One object plays three parts: target of the page's calls, receiver of the browser's
// notifications, and observer of the tab, which tells it when those notifications have lost their
// page.
class NewTabPageBinder : public WebUIPageBridge::InterfaceBinder,
                         public mojom::Page,
                         public content::WebContentsObserver {
 public:
  // Made once the page's document has committed.
  explicit NewTabPageBinder(content::WebUI* web_ui)
      : content::WebContentsObserver(web_ui->GetWebContents()),
        web_ui_(web_ui) {
    // GetAs() gives null for a controller of another type, so a binder set up for the wrong page
    // stops here.
    PelvaNewTabUI* controller = web_ui->GetController()->GetAs<PelvaNewTabUI>();
    CHECK(controller);
    // Only the factory is connected now. The handler has to wait for createPageHandler, which
    // brings the page's receiver number.
    controller->BindInterface(factory_.BindNewPipeAndPassReceiver());
  }

  // True means the call was accepted and its reply has run or will run when the handler answers.
  // On false the reply is destroyed without being run.
  bool Call(std::string_view interface_name,
            std::string_view method,
            const base::Value::List& args,
            Reply reply) override {
    if (interface_name == mojom::PageHandlerFactory::Name_) {
      return CallFactory(method, args, std::move(reply));
    }
    // An unbound remote must not be called, so a handler call made before createPageHandler is
    // refused here.
    if (interface_name == mojom::PageHandler::Name_ && handler_.is_bound()) {
      return CallHandler(method, args, std::move(reply));
    }
    return false;
  }

  // mojom::Page:
  void OnBackgroundChanged(mojom::BackgroundChoicePtr background) override {
    if (!IsCurrent()) {
      return;
    }
    // A null background is sent as a JSON null, so the page's function gets one argument in both
    // cases.
    WebUIPageBridge::CallPageReceiver(
        web_ui_, page_receiver_, "onBackgroundChanged",
        base::Value::List().Append(
            background ? base::Value(BackgroundValue(background->get_custom()))
                       : base::Value()));
  }
  void OnCustomImageBackgroundsChanged(
      std::vector<mojom::CustomImageBackgroundPtr> backgrounds) override {
    if (!IsCurrent()) {
      return;
    }
    // The backgrounds are nested as a single argument: two of them reach the page as one list of
    // two, not as two arguments.
    WebUIPageBridge::CallPageReceiver(
        web_ui_, page_receiver_, "onCustomImageBackgroundsChanged",
        base::Value::List().Append(BackgroundsValue(backgrounds)));
  }

 private:
  // The bridge drops the binder on its own loads only; a page that reloads
  // itself or navigates away replaces the tab's WebUI under it, and a call
  // queued for the page then has nowhere to go.
  bool IsCurrent() const { return !page_gone_; }

  // content::WebContentsObserver:
  void PrimaryPageChanged(content::Page& page) override { page_gone_ = true; }

  bool CallFactory(std::string_view method,
                   const base::Value::List& args,
                   Reply reply) {
    // Arguments of [{"receiver": 7}] give 7; [7], [{}] and an empty list give no value, and the
    // call is refused below.
    const std::optional<int> receiver =
        args.size() == 1 && args[0].is_dict()
            ? args[0].GetDict().FindInt("receiver")
            : std::nullopt;
    if (method != "createPageHandler" || !receiver) {
      return false;
    }
    // Stored before the pipes are made, so that a notification from the new handler finds the
    // right number.
    page_receiver_ = *receiver;
    // Binding an already bound remote or receiver is an error in mojo. Resetting both lets a page
    // call createPageHandler again, which closes the earlier pair of pipes.
    handler_.reset();
    page_.reset();
    // Both ends travel in one message. Calls on handler_ may follow at once, as they queue in the
    // pipe until the other side binds it.
    factory_->CreatePageHandler(page_.BindNewPipeAndPassRemote(),
                                handler_.BindNewPipeAndPassReceiver());
    std::move(reply).Run(base::Value());
    return true;
  }

  // Each branch tests the argument count and types along with the name, because GetString() and
  // GetBool() crash on a value of another type. A known method with wrong arguments therefore ends
  // in the last branch, like an unknown one.
  bool CallHandler(std::string_view method,
                   const base::Value::List& args,
                   Reply reply) {
    const bool one_string = args.size() == 1 && args[0].is_string();
    if (method == "openCustomImagePicker" && args.empty()) {
      handler_->OpenCustomImagePicker();
    } else if (method == "selectCustomImageBackground" && one_string) {
      handler_->SelectCustomImageBackground(args[0].GetString());
    } else if (method == "deleteCustomImageBackground" && one_string) {
      handler_->DeleteCustomImageBackground(args[0].GetString());
    } else if (method == "selectPelvaImageBackground" && one_string) {
      handler_->SelectPelvaImageBackground(args[0].GetString());
    } else if (method == "selectColorBackground" && args.size() == 2 &&
               args[0].is_string() && args[1].is_bool()) {
      handler_->SelectColorBackground(args[0].GetString(), args[1].GetBool());
    } else if (method == "listCustomImageBackgrounds" && args.empty()) {
      // The reply moves into the callback and runs when the handler answers. The branch has to
      // return by itself: the shared reply at the end would run a callback that has been moved
      // away.
      handler_->ListCustomImageBackgrounds(base::BindOnce(
          [](Reply reply,
             std::vector<mojom::CustomImageBackgroundPtr> backgrounds) {
            // The list is wrapped under its name, as mojo's JavaScript bindings give results as an
            // object with named fields.
            std::move(reply).Run(base::Value(base::Value::Dict().Set(
                "backgrounds", BackgroundsValue(backgrounds))));
          },
          std::move(reply)));
      return true;
    } else if (method == "listSearchEngines" && args.empty()) {
      // Answers later, as the listing of backgrounds does, with the URL of each icon turned into
      // text.
      handler_->ListSearchEngines(base::BindOnce(
          [](Reply reply, std::vector<mojom::SearchEngineEntryPtr> engines) {
            base::Value::List list;
            for (const auto& e : engines) {
              list.Append(base::Value::Dict()
                              .Set("prepopulateId", e->prepopulate_id)
                              .Set("name", e->name)
                              .Set("keyword", e->keyword)
                              .Set("host", e->host)
                              .Set("faviconUrl", e->favicon_url.spec()));
            }
            std::move(reply).Run(base::Value(
                base::Value::Dict().Set("engines", std::move(list))));
          },
          std::move(reply)));
      return true;
    } else if (method == "searchWithEngine" && args.size() == 6 &&
               args[0].is_string() && args[1].is_string() &&
               args[2].is_bool() && args[3].is_bool() && args[4].is_bool() &&
               args[5].is_bool()) {
      handler_->SearchWithEngine(args[0].GetString(), args[1].GetString(),
                                 args[2].GetBool(), args[3].GetBool(),
                                 args[4].GetBool(), args[5].GetBool());
    } else {
      return false;
    }
    // Reached by the methods without a result. The reply says that the message was sent, not that
    // the handler has acted on it.
    std::move(reply).Run(base::Value());
    return true;
  }

  // Used only while the page it served is current.
  const raw_ptr<content::WebUI, DanglingUntriaged> web_ui_;
  // Set by the first primary page change and never cleared, so a binder serves one page. Its own
  // page does not set it, having committed before the binder was made.
  bool page_gone_ = false;
  mojo::Remote<mojom::PageHandlerFactory> factory_;
  mojo::Remote<mojom::PageHandler> handler_;
  // Closes its pipe when destroyed, so no notification can reach a binder that is gone.
  mojo::Receiver<mojom::Page> page_{this};
  // The page's object receiving the browser's calls.
  int page_receiver_ = -1;
};

}  // namespace

// The WebUI must already have its controller, since the constructor reads it at once.
std::unique_ptr<WebUIPageBridge::InterfaceBinder> MakeNewTabPageBinder(
    content::WebUI* web_ui) {
  return std::make_unique<NewTabPageBinder>(web_ui);
}
