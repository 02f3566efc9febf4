/*
 * Checks which URLs the system's controller factory claims, which controller each gets, and how
 * the factory works beside the platform's. Most tests ask the factory directly, through its lookup
 * methods or through Load, which builds a controller in a temporary tab. The last one installs
 * both factories and navigates a tab instead. The WebUI config map and the list of factories
 * belong to the whole process, so tests that change them put them back at the end.
 */
#include "browser/ui/webui/pelva_page_controller_factory.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "base/test/task_environment.h"
#include "browser/net/test/ad_block_pipeline_test_support.h"
#include "browser/ui/webui/adblock/pelva_adblock_internals_handler.h"
#include "browser/ui/webui/adblock/pelva_adblock_operations.h"
#include "browser/ui/webui/adblock/pelva_adblock_ui.h"
#include "browser/ui/webui/new_tab_page/pelva_new_tab_ui.h"
#include "browser/ui/webui/new_tab_page/pelva_private_new_tab_ui.h"
#include "browser/ui/webui/settings/pelva_settings_ui.h"
#include "chrome/test/base/testing_browser_process.h"
#include "chrome/test/base/testing_profile.h"
#include "components/constants/pref_names.h"
#include "content/public/browser/web_contents.h"
#include "content/public/browser/web_ui.h"
#include "content/public/browser/web_ui_config_map.h"
#include "content/public/browser/web_ui_controller_factory.h"
#include "url/gurl.h"

namespace {

using profile_metrics::BrowserProfileType;

class PelvaPageControllerFactoryTest : public testing::Test {
 protected:
  // A preference has to be registered before it can be read. Local state belongs to the browser
  // process and not to a profile, so registering it once serves every profile a test makes.
  PelvaPageControllerFactoryTest() {
    browser_process_.testing_local_state()->registry()->RegisterBooleanPref(
        kWidevineOptedIn, false);
  }

  // The type has to be given to the builder before Build, which fixes it for the profile's life.
  std::unique_ptr<TestingProfile> MakeProfile(BrowserProfileType type) {
    TestingProfile::Builder builder;
    builder.SetProfileType(type);
    return builder.Build();
  }

  // What the factory made for `url` in a tab of `profile`.
  template <typename Check>
  void Load(Profile* profile, const std::string& url, Check check) {
    // The tab, its WebUI and the controller are all local, so the pointer handed to check is good
    // only during the call and must not be kept. It is null when neither factory has a page for
    // the URL.
    auto contents = content::WebContents::Create(
        content::WebContents::CreateParams(profile));
    content::WebUI web_ui(contents.get());
    std::unique_ptr<content::WebUIController> controller =
        PelvaPageControllerFactory::GetInstance()->CreateWebUIControllerForURL(
            &web_ui, GURL(url));
    check(controller.get());
  }

  // First among the members, so that the process object and the tests' profiles are made and
  // destroyed while tasks can still be posted.
  base::test::TaskEnvironment task_environment_;
  TestingBrowserProcess browser_process_;
  PelvaPageControllerFactory* factory_ =
      PelvaPageControllerFactory::GetInstance();
};

// Three schemes times eight hosts give 24 URLs, of which 12 are served: six hosts under two
// schemes. The hosts "newtabx" and "adblock-internal" differ from served ones by a letter and
// would slip through if the match went by prefix.
TEST_F(PelvaPageControllerFactoryTest, ServesItsHostsUnderItsSchemes) {
  std::unique_ptr<TestingProfile> profile =
      MakeProfile(BrowserProfileType::kRegular);
  static const char* const kSchemes[] = {"tessal", "chrome", "http"};
  struct Host {
    const char* host;
    bool served;
  };
  static const Host kHosts[] = {
      {"newtab", true},   {"adblock", true},  {"adblock-internals", true},
      {"settings", true}, {"newtabx", false}, {"adblock-internal", false},
      {"welcome", true},
      {"NEWTAB", true},  // hosts are canonical lower case
  };
  for (const char* scheme : kSchemes) {
    for (const Host& h : kHosts) {
      // The path "/x" shows that only the scheme and host decide.
      GURL url(std::string(scheme) + "://" + h.host + "/x");
      bool expected = h.served && std::string(scheme) != "http";
      EXPECT_EQ(!!PelvaPageControllerFactory::FindPageFactoryFunction(
                    profile.get(), url),
                expected)
          << url.spec();
      // The type has to agree with the lookup for each URL, since a page with no type would not be
      // treated as one.
      EXPECT_EQ(factory_->GetWebUIType(profile.get(), url) !=
                    content::WebUI::kNoWebUI,
                expected)
          << url.spec();
    }
  }
}

// Settings is asked for with the same guest profile, which shows that the refusal concerns the
// welcome host and not guests as such.
TEST_F(PelvaPageControllerFactoryTest, AGuestHasNoWelcomePage) {
  std::unique_ptr<TestingProfile> guest =
      MakeProfile(BrowserProfileType::kGuest);
  EXPECT_FALSE(PelvaPageControllerFactory::FindPageFactoryFunction(
      guest.get(), GURL("chrome://welcome/")));
  EXPECT_TRUE(PelvaPageControllerFactory::FindPageFactoryFunction(
      guest.get(), GURL("chrome://settings/")));
}

// The two pages compared differ in both host and scheme, so equal types can only come from the
// shared kind. The developer tools must have a type of their own, different from that one.
TEST_F(PelvaPageControllerFactoryTest, AllPagesAreOneKindAndDevToolsItsOwn) {
  std::unique_ptr<TestingProfile> profile =
      MakeProfile(BrowserProfileType::kRegular);
  content::WebUI::TypeID adblock =
      factory_->GetWebUIType(profile.get(), GURL("chrome://adblock"));
  EXPECT_NE(adblock, content::WebUI::kNoWebUI);
  EXPECT_EQ(adblock,
            factory_->GetWebUIType(profile.get(), GURL("tessal://settings")));
  EXPECT_EQ(factory_->GetWebUIType(profile.get(),
                                   GURL("devtools://devtools/bundled/x.html")),
            ChromeWebUIControllerFactory::DevToolsUIType());
  EXPECT_NE(adblock, ChromeWebUIControllerFactory::DevToolsUIType());
}

// Incognito and guest profiles get the private page, regular and isolated ones the normal page.
TEST_F(PelvaPageControllerFactoryTest, NewTabPageByProfileType) {
  struct Case {
    BrowserProfileType type;
    bool private_page;
  };
  static const Case kCases[] = {
      {BrowserProfileType::kRegular, false},
      {BrowserProfileType::kIncognito, true},
      {BrowserProfileType::kGuest, true},
      {BrowserProfileType::kIsolated, false},
  };
  for (const Case& c : kCases) {
    std::unique_ptr<TestingProfile> profile = MakeProfile(c.type);
    Load(profile.get(), "tessal://newtab", [&](content::WebUIController* ui) {
      // Fatal, because ui is dereferenced next. It leaves only the lambda, so the loop goes on
      // with the remaining profile types.
      ASSERT_TRUE(ui) << static_cast<int>(c.type);
      EXPECT_EQ(!!ui->GetAs<PelvaPrivateNewTabUI>(), c.private_page)
          << static_cast<int>(c.type);
      // Both types are asked for, so a controller that answered to neither, or to both, would
      // fail.
      EXPECT_EQ(!!ui->GetAs<PelvaNewTabUI>(), !c.private_page)
          << static_cast<int>(c.type);
    });
  }
}

// A dynamic_cast of a null pointer is null, so these checks also fail when no controller was made.
TEST_F(PelvaPageControllerFactoryTest, EachHostGetsItsController) {
  std::unique_ptr<TestingProfile> profile =
      MakeProfile(BrowserProfileType::kRegular);
  Load(profile.get(), "chrome://adblock", [](content::WebUIController* ui) {
    EXPECT_TRUE(dynamic_cast<PelvaAdblockUI*>(ui));
  });
  Load(profile.get(), "chrome://adblock-internals",
       [](content::WebUIController* ui) {
         EXPECT_TRUE(dynamic_cast<PelvaAdblockInternalsUI*>(ui));
       });
  Load(profile.get(), "tessal://settings", [](content::WebUIController* ui) {
    EXPECT_TRUE(dynamic_cast<PelvaSettingsUI*>(ui));
  });
}

TEST_F(PelvaPageControllerFactoryTest, OtherURLsAreLeftToThePlatform) {
  content::WebUIConfigMap& map = content::WebUIConfigMap::GetInstance();
  // The map is shared by the process, so it is emptied first to drop other entries and again at
  // the end to remove this test's page.
  map.ClearForTesting();
  // A bare page type local to the test. It inherits the base constructor so that the default
  // config can create it from a WebUI.
  class HistoryUI : public content::WebUIController {
   public:
    using WebUIController::WebUIController;
  };
  map.AddWebUIConfig(
      std::make_unique<content::DefaultWebUIConfig<HistoryUI>>("chrome",
                                                               "history"));
  std::unique_ptr<TestingProfile> profile =
      MakeProfile(BrowserProfileType::kRegular);
  // The two methods differ here on purpose: the type is none because the system does not serve the
  // host, while the controller still comes from the platform's map.
  EXPECT_EQ(factory_->GetWebUIType(profile.get(), GURL("chrome://history")),
            content::WebUI::kNoWebUI);
  Load(profile.get(), "chrome://history", [](content::WebUIController* ui) {
    EXPECT_TRUE(dynamic_cast<HistoryUI*>(ui));
  });
  // The host is one of the system's but the scheme is not, and the platform has nothing for it
  // either, so the pointer is null.
  Load(profile.get(), "http://adblock/", [](content::WebUIController* ui) {
    EXPECT_FALSE(ui);
  });
  map.ClearForTesting();
}

// The same pages are built with and without the ad-block service. A message must be taken when the
// service is there and refused when it is not.
TEST_F(PelvaPageControllerFactoryTest, AdblockPagesTakeMessagesWithAService) {
  std::unique_ptr<TestingProfile> profile =
      MakeProfile(BrowserProfileType::kRegular);
  static const struct {
    const char* url;
    const char* message;
  } kPages[] = {
      {"chrome://adblock", kGetCustomFiltersMessage},
      {"chrome://adblock-internals", kDiscardRegexMessage},
      {"chrome://settings", kGetCustomFiltersMessage},
  };
  for (bool with_service : {false, true}) {
    // Declared inside the loop, so the process with the service lasts for one pass only. It is set
    // up before the controllers are created.
    std::optional<pelva::test::AdBlockPipelineBrowserProcess> process;
    if (with_service) {
      process.emplace(&task_environment_);
    }
    for (const auto& page : kPages) {
      auto contents = content::WebContents::Create(
          content::WebContents::CreateParams(profile.get()));
      content::WebUI web_ui(contents.get());
      // The WebUI owns the controller from here on, and the message below reaches the handlers
      // that came with it.
      web_ui.SetController(factory_->CreateWebUIControllerForURL(
          &web_ui, GURL(page.url)));
      EXPECT_EQ(web_ui.ProcessWebUIMessage(
                    page.message, base::Value::List().Append("cb")),
                with_service)
          << page.url << " " << with_service;
      // Work started by the message runs now, while the tab and its WebUI still exist.
      task_environment_.RunUntilIdle();
    }
  }
}

// Registers a platform page under "adblock" too, so the type of the controller shows which of the
// two factories was asked first.
TEST_F(PelvaPageControllerFactoryTest, NavigationAsksTheSystemsFactoryFirst) {
  content::WebUIConfigMap& map = content::WebUIConfigMap::GetInstance();
  map.ClearForTesting();
  class PlatformUI : public content::WebUIController {
   public:
    using WebUIController::WebUIController;
  };
  // The platform's own pages and its "adblock", which the system's hides.
  for (const char* host : {"history", "adblock"}) {
    map.AddWebUIConfig(
        std::make_unique<content::DefaultWebUIConfig<PlatformUI>>("chrome",
                                                                  host));
  }
  pelva::InstallPageControllerFactory();
  pelva::InstallPageControllerFactory();
  // Installing twice still leaves two entries, with the system's factory in front.
  EXPECT_EQ(content::WebUIControllerFactory::GetFactories(),
            (std::vector<content::WebUIControllerFactory*>{
                factory_, ChromeWebUIControllerFactory::GetInstance()}));

  std::unique_ptr<TestingProfile> profile =
      MakeProfile(BrowserProfileType::kRegular);
  auto contents = content::WebContents::Create(
      content::WebContents::CreateParams(profile.get()));
  using Is = bool (*)(content::WebUIController*);
  // The checks capture nothing, so they convert to plain function pointers and the table can be
  // static.
  static const struct {
    const char* url;
    Is is;
  } kLoads[] = {
      {"chrome://adblock/",
       [](content::WebUIController* ui) {
         return !!dynamic_cast<PelvaAdblockUI*>(ui);
       }},
      {"chrome://history/",
       [](content::WebUIController* ui) {
         return !!dynamic_cast<PlatformUI*>(ui);
       }},
      {"https://adblock/", [](content::WebUIController* ui) { return !ui; }},
      {"tessal://adblock-internals/",
       [](content::WebUIController* ui) {
         return !!dynamic_cast<PelvaAdblockInternalsUI*>(ui);
       }},
  };
  for (const auto& load : kLoads) {
    // One tab makes all the loads in turn, so the https step also shows that the previous page's
    // WebUI does not remain.
    contents->GetController().LoadURL(GURL(load.url));
    content::WebUI* web_ui = contents->GetWebUI();
    // A web address has no WebUI at all. It is passed on as a null controller, which is what that
    // row's check expects.
    EXPECT_TRUE(load.is(web_ui ? web_ui->GetController() : nullptr))
        << load.url;
  }
  // The tab goes first, because its last controller came from the factories and configs removed
  // below.
  contents.reset();
  content::WebUIControllerFactory::UnregisterFactoryForTesting(factory_);
  content::WebUIControllerFactory::UnregisterFactoryForTesting(
      ChromeWebUIControllerFactory::GetInstance());
  map.ClearForTesting();
}

}  // namespace
