/*
 * Turns JSON calls from a page's script into mojo calls on the browser's panel object, and mojo
 * pushes back into calls on a page object. Call picks a remote by interface name, then a helper
 * matches method name and argument types before anything is sent. The page has to create the panel
 * handler first, since that binds the other two remotes, and then hand in its UI handler before
 * pushes can reach it. A true result means the reply has run or waits for the browser's answer;
 * false means the call was refused and the reply never runs.
 */
#include "browser/ui/webui/pelva_palisar_panel/test/palisar_panel_page_binder.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/check.h"
#include "base/functional/bind.h"
#include "base/values.h"
#include "browser/ui/webui/pelva_palisar_panel/palisar_panel_ui.h"
#include "components/pelva_palisar/core/common/pelva_palisar.mojom.h"
#include "content/public/browser/web_ui.h"
#include "mojo/public/cpp/bindings/receiver.h"
#include "mojo/public/cpp/bindings/remote.h"
#include "url/gurl.h"

// The factory call has to come before any use of the two returned remotes: the binder refuses
// PanelHandler and DataHandler calls until that call has bound them. The interface names here must
// equal the mojom Name_ strings that Call compares against.
const char kPalisarPanelPageBinding[] = R"js(
window.pelvaPalisarPanelBinding = {
  createPanelHandler() {
    cr.remote('pelva_palisar.mojom.PanelHandlerFactory').createPanelHandler();
    return {
      panelHandler: cr.remote('pelva_palisar.mojom.PanelHandler'),
      dataHandler: cr.remote('pelva_palisar.mojom.DataHandler'),
    };
  },
};
)js";

namespace {

namespace mojom = pelva_palisar::mojom;
using content::WebUIPageBridge;
using Reply = WebUIPageBridge::InterfaceBinder::Reply;

// Keeps the order of `urls`. An empty vector gives an empty list, so the page finds an array in
// the field either way.
base::Value::List Urls(const std::vector<GURL>& urls) {
  base::Value::List list;
  for (const GURL& url : urls) {
    list.Append(url.spec());
  }
  return list;
}

base::Value::Dict InfoValue(const mojom::SiteBlockInfo& info) {
  return base::Value::Dict()
      .Set("host", info.host)
      .Set("totalBlockedCount", info.total_blocked_count)
      .Set("palisarEnabled", info.palisar_enabled)
      .Set("palisarManaged", info.palisar_managed)
      .Set("faviconUrl", info.favicon_url.spec())
      .Set("blockedAds", Urls(info.blocked_ads))
      .Set("upgradedToHttps", Urls(info.upgraded_to_https))
      .Set("blockedScripts", Urls(info.blocked_scripts))
      .Set("scriptsAllowedOnce", Urls(info.scripts_allowed_once))
      .Set("blockedFingerprinting", Urls(info.blocked_fingerprinting));
}

// The modes are cast because base::Value has no enum type. The page sends the same numbers back
// through the mode setters in CallData.
base::Value::Dict SettingsValue(const mojom::SiteSettings& settings) {
  return base::Value::Dict()
      .Set("adBlockMode", static_cast<int>(settings.ad_block_mode))
      .Set("fingerprintMode", static_cast<int>(settings.fingerprint_mode))
      .Set("cookieBlockMode", static_cast<int>(settings.cookie_block_mode))
      .Set("httpsUpgradeMode", static_cast<int>(settings.https_upgrade_mode))
      .Set("scriptsBlocked", settings.scripts_blocked)
      .Set("forgetFirstPartyStorage", settings.forget_first_party_storage);
}

// The single reply field `name` holding `value`.
base::Value Field(std::string_view name, base::Value value) {
  // For example, "isEnabled" with true becomes {"isEnabled": true}, so the page reads even a lone
  // result by its name.
  return base::Value(base::Value::Dict().Set(name, std::move(value)));
}

// Holds one panel session at a time: a second createPanelHandler replaces the remotes and the UI
// receiver of the first.
class PalisarPanelPageBinder : public WebUIPageBridge::InterfaceBinder,
                               public mojom::UIHandler {
 public:
  explicit PalisarPanelPageBinder(content::WebUI* web_ui) : web_ui_(web_ui) {
    PalisarPanelUI* panel = web_ui->GetController()->GetAs<PalisarPanelUI>();
    // GetAs gives null for a controller of another type, so a wrong page stops here and not at the
    // call below.
    CHECK(panel);
    // Bound once for the life of this object, which is why Call tests is_bound() for the other two
    // remotes but not for the factory.
    panel->BindInterface(factory_.BindNewPipeAndPassReceiver());
  }

  bool Call(std::string_view interface_name,
            std::string_view method,
            const base::Value::List& args,
            Reply reply) override {
    if (interface_name == mojom::PanelHandlerFactory::Name_) {
      return CallFactory(method, args, std::move(reply));
    }
    // Calling through an unbound remote would crash, so a page that skips createPanelHandler gets
    // a refusal instead.
    if (interface_name == mojom::PanelHandler::Name_ && panel_.is_bound()) {
      return CallPanel(method, args, std::move(reply));
    }
    if (interface_name == mojom::DataHandler::Name_ && data_.is_bound()) {
      return CallData(method, args, std::move(reply));
    }
    return false;
  }

  // mojom::UIHandler:
  void OnSiteBlockInfoUpdated(mojom::SiteBlockInfoPtr info) override {
    // `ui_handler_` already names a page object here, because the receiver is bound only after
    // setUIHandler has stored the number.
    WebUIPageBridge::CallPageReceiver(
        web_ui_, ui_handler_, "onSiteBlockInfoUpdated",
        base::Value::List().Append(InfoValue(*info)));
  }

 private:
  bool CallFactory(std::string_view method,
                   const base::Value::List& args,
                   Reply reply) {
    if (method != "createPanelHandler" || !args.empty()) {
      return false;
    }
    // A remote or receiver must be unbound before it can be bound again, so a repeated call needs
    // these resets. They also drop replies still pending on the old pipes and silence pushes until
    // the page calls setUIHandler again.
    panel_.reset();
    data_.reset();
    ui_receiver_.reset();
    factory_->CreatePanelHandler(panel_.BindNewPipeAndPassReceiver(),
                                 data_.BindNewPipeAndPassReceiver());
    // There is no need to wait for the browser: mojo queues messages on a new pipe until its other
    // end is bound.
    std::move(reply).Run(base::Value());
    return true;
  }

  bool CallPanel(std::string_view method,
                 const base::Value::List& args,
                 Reply reply) {
    if (args.empty() && method == "showUI") {
      panel_->ShowUI();
    } else if (args.empty() && method == "closeUI") {
      panel_->CloseUI();
    } else if (args.empty() && method == "getPanelOrigin") {
      // The getters move `reply` into the callback and return at once; falling through to the
      // shared Run below would use a callback that has been moved away. The callback holds nothing
      // of this object.
      panel_->GetPanelOrigin(base::BindOnce(
          [](Reply reply, mojom::PanelOriginPtr origin) {
            std::move(reply).Run(
                Field("origin", base::Value(base::Value::Dict()
                                                .Set("x", origin->x)
                                                .Set("y", origin->y))));
          },
          std::move(reply)));
      return true;
    } else if (args.empty() && method == "getAdvancedViewEnabled") {
      panel_->GetAdvancedViewEnabled(base::BindOnce(
          [](Reply reply, bool enabled) {
            std::move(reply).Run(Field("isEnabled", base::Value(enabled)));
          },
          std::move(reply)));
      return true;
    } else if (args.size() == 1 && args[0].is_bool() &&
               method == "setAdvancedViewEnabled") {
      panel_->SetAdvancedViewEnabled(args[0].GetBool());
    } else {
      return false;
    }
    // Reached by the methods without a result. The page is answered once the message is sent, not
    // once the browser has acted on it.
    std::move(reply).Run(base::Value());
    return true;
  }

  // Sorts by argument count and type first and by name second, so a known name with the wrong type
  // is refused: setAdBlockMode with [true] lands in the bool branch, which doesn't list it.
  bool CallData(std::string_view method,
                const base::Value::List& args,
                Reply reply) {
    if (args.empty()) {
      if (method == "getSiteBlockInfo") {
        data_->GetSiteBlockInfo(base::BindOnce(
            [](Reply reply, mojom::SiteBlockInfoPtr info) {
              std::move(reply).Run(
                  Field("info", base::Value(InfoValue(*info))));
            },
            std::move(reply)));
        return true;
      }
      if (method == "getSiteSettings") {
        data_->GetSiteSettings(base::BindOnce(
            [](Reply reply, mojom::SiteSettingsPtr settings) {
              std::move(reply).Run(
                  Field("settings", base::Value(SettingsValue(*settings))));
            },
            std::move(reply)));
        return true;
      }
      if (method == "openReportSitePage") {
        data_->OpenReportSitePage();
      } else if (method == "refreshFavicon") {
        data_->RefreshFavicon();
      } else {
        return false;
      }
    } else if (args.size() != 1) {
      return false;
    } else if (method == "setUIHandler") {
      // The page passes its handler as {"receiver": n}. A missing key or a value that is not an
      // integer gives nullopt, and the call is refused with the earlier handler still in place.
      const std::optional<int> receiver =
          args[0].is_dict() ? args[0].GetDict().FindInt("receiver")
                            : std::nullopt;
      if (!receiver) {
        return false;
      }
      ui_handler_ = *receiver;
      // Frees the receiver for a new pipe, so setUIHandler may be called repeatedly; the latest
      // page object gets the pushes.
      ui_receiver_.reset();
      data_->SetUIHandler(ui_receiver_.BindNewPipeAndPassRemote());
    } else if (args[0].is_int()) {
      // Out-of-range numbers go as they are: the stub's validation refuses
      // them, as it would a renderer's.
      const int value = args[0].GetInt();
      if (method == "setAdBlockMode") {
        data_->SetAdBlockMode(static_cast<mojom::AdBlockMode>(value));
      } else if (method == "setFingerprintMode") {
        data_->SetFingerprintMode(static_cast<mojom::FingerprintMode>(value));
      } else if (method == "setCookieBlockMode") {
        data_->SetCookieBlockMode(static_cast<mojom::CookieBlockMode>(value));
      } else if (method == "setHttpsUpgradeMode") {
        data_->SetHttpsUpgradeMode(static_cast<mojom::HttpsUpgradeMode>(value));
      } else {
        return false;
      }
    } else if (args[0].is_bool()) {
      const bool value = args[0].GetBool();
      if (method == "setIsNoScriptsEnabled") {
        data_->SetIsNoScriptsEnabled(value);
      } else if (method == "setPelvaPalisarEnabled") {
        data_->SetPelvaPalisarEnabled(value);
      } else if (method == "setForgetFirstPartyStorageEnabled") {
        data_->SetForgetFirstPartyStorageEnabled(value);
      } else {
        return false;
      }
    } else if (args[0].is_list()) {
      // The origins come as one list argument: [["a", "b"]] is accepted, while ["a", "b"] has two
      // arguments and was refused above. An empty list is passed on as an empty vector.
      std::vector<std::string> origins;
      for (const base::Value& origin : args[0].GetList()) {
        // One entry that is not a string refuses the whole call, so ["a", 3] sends nothing, not
        // even "a".
        if (!origin.is_string()) {
          return false;
        }
        origins.push_back(origin.GetString());
      }
      if (method == "allowScriptsOnce") {
        data_->AllowScriptsOnce(origins);
      } else if (method == "blockScriptsAllowedOnce") {
        data_->BlockScriptsAllowedOnce(origins);
      } else {
        return false;
      }
    } else {
      return false;
    }
    std::move(reply).Run(base::Value());
    return true;
  }

  // Not owned, and used on each push, so it must outlive this object.
  content::WebUI* const web_ui_;
  mojo::Remote<mojom::PanelHandlerFactory> factory_;
  mojo::Remote<mojom::PanelHandler> panel_;
  mojo::Remote<mojom::DataHandler> data_;
  // The page's UIHandler object.
  int ui_handler_ = 0;
  // Declared last and so destroyed first, which ends pushes before the members they use are gone.
  mojo::Receiver<mojom::UIHandler> ui_receiver_{this};
};

}  // namespace

std::unique_ptr<content::WebUIPageBridge::InterfaceBinder>
MakePalisarPanelPageBinder(content::WebUI* web_ui) {
  return std::make_unique<PalisarPanelPageBinder>(web_ui);
}
