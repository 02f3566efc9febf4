/*
 * Calls the registered extension functions by name, as an extension would, and checks both the
 * reply and its effect on local state, tabs or the dark-mode type. SetUp() registers the
 * functions, and Run() creates one from the registry, gives it arguments and collects its answer.
 * Run() returns as soon as the function does, so it suits functions that respond at once.
 */
#include "browser/extensions/api/pelva_extension_functions.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/functional/bind.h"
#include "browser/extensions/api/pelva_palisar_api.h"
#include "browser/themes/pelva_dark_mode_utils.h"
#include "browser/ui/test/browser_process_window_test_base.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/browser_list.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "components/pelva_palisar/browser/ad_block_local_state_prefs.h"
#include "components/prefs/pref_service.h"
#include "content/public/browser/web_contents.h"
#include "extensions/browser/extension_function.h"

namespace extensions {
namespace {

using ResponseType = ExtensionFunction::ResponseType;

// An empty type means that no response came, which differs from a failed one.
struct Reply {
  std::optional<ResponseType> type;
  base::Value::List results;
};

class PelvaExtensionFunctionsTest : public BrowserProcessWindowTestBase {
 protected:
  void SetUp() override {
    BrowserProcessWindowTestBase::SetUp();
    RegisterPelvaExtensionFunctions();
  }

  // The callback holds a pointer to the local Reply, so the response has to arrive before this
  // method returns. An unknown name fails the test and gives a Reply without a type.
  Reply Run(const char* name, base::Value::List args) {
    scoped_refptr<ExtensionFunction> function =
        ExtensionFunctionRegistry::GetInstance().NewFunction(name);
    EXPECT_TRUE(function) << name;
    Reply reply;
    if (!function) {
      return reply;
    }
    function->set_browser_context(profile_.get());
    function->SetArgs(std::move(args));
    function->set_response_callback(base::BindOnce(
        [](Reply* reply, ResponseType type, const base::Value::List& results,
           const std::string&) {
          reply->type = type;
          // The results are lent to the callback by reference, so they are cloned to outlast it.
          reply->results = results.Clone();
        },
        &reply));
    function->RunWithValidation();
    return reply;
  }

  // base::Value can be moved but not copied, so the values are moved over one at a time.
  static base::Value::List Args(std::vector<base::Value> values) {
    base::Value::List list;
    for (base::Value& value : values) {
      list.Append(std::move(value));
    }
    return list;
  }

  static int CountTabsAt(Browser* browser, const GURL& url) {
    int count = 0;
    TabStripModel* tabs = browser->tab_strip_model();
    for (int i = 0; i < tabs->count(); ++i) {
      // The comparison counts as 0 or 1. The visible URL also covers a tab whose navigation has
      // not committed yet.
      count += tabs->GetWebContentsAt(i)->GetVisibleURL() == url;
    }
    return count;
  }
};

TEST_F(PelvaExtensionFunctionsTest, WrongArgumentKindsFailValidation) {
  struct Case {
    const char* name;
    std::vector<base::Value> args;
  };
  // An initializer list copies its elements, which base::Value forbids, so non-empty argument
  // vectors are built inside small lambdas. The cases cover too few arguments and a wrong type in
  // each position.
  std::vector<Case> cases;
  cases.push_back({"pelvaPalisar.addSiteCosmeticFilter", {}});
  cases.push_back({"pelvaPalisar.addSiteCosmeticFilter",
                   [] {
                     std::vector<base::Value> v;
                     v.emplace_back("a.test");
                     return v;
                   }()});
  cases.push_back({"pelvaPalisar.addSiteCosmeticFilter",
                   [] {
                     std::vector<base::Value> v;
                     v.emplace_back(1);
                     v.emplace_back(".ad");
                     return v;
                   }()});
  cases.push_back({"pelvaPalisar.addSiteCosmeticFilter",
                   [] {
                     std::vector<base::Value> v;
                     v.emplace_back("a.test");
                     v.emplace_back(base::Value::List());
                     return v;
                   }()});
  cases.push_back({"pelvaTheme.setPelvaThemeType", {}});
  cases.push_back({"pelvaTheme.setPelvaThemeType", [] {
                     std::vector<base::Value> v;
                     v.emplace_back(true);
                     return v;
                   }()});
  for (Case& c : cases) {
    // Taken before the arguments are moved away, because the failure message needs it afterwards.
    const size_t count = c.args.size();
    EXPECT_EQ(Run(c.name, Args(std::move(c.args))).type,
              ResponseType::kBadMessage)
        << c.name << " with " << count << " arguments";
  }
  // None of the refused calls may have written a filter.
  EXPECT_EQ(local_state()->GetString(kAdBlockCustomFilters), "");
}

TEST_F(PelvaExtensionFunctionsTest, ACosmeticFilterReachesTheCustomFilters) {
  std::vector<base::Value> args;
  args.emplace_back("a.test");
  args.emplace_back(".ad > img");
  Reply reply = Run("pelvaPalisar.addSiteCosmeticFilter", Args(std::move(args)));
  EXPECT_EQ(reply.type, ResponseType::kSucceeded);
  EXPECT_TRUE(reply.results.empty());
  // Host and selector are joined by "##". The newlines on both sides show that the rule has a line
  // to itself.
  EXPECT_NE(local_state()
                ->GetString(kAdBlockCustomFilters)
                .find("\na.test##.ad > img\n"),
            std::string::npos);
}

TEST_F(PelvaExtensionFunctionsTest, ManagementPageIsASingletonTabOfTheLastActive) {
  // Covers the case without a window first, then two windows, where the page must open in the one
  // activated last.
  const GURL page(api::kFilterManagementPageURL);
  // No window: it only replies.
  ASSERT_TRUE(BrowserList::GetInstance()->empty());
  EXPECT_EQ(Run("pelvaPalisar.openFilterManagementPage", {}).type,
            ResponseType::kSucceeded);
  EXPECT_TRUE(BrowserList::GetInstance()->empty());

  Browser* first = AddWindow();
  Browser* second = AddWindow();
  AddTab(second, "https://p.example/");
  Activate(second);
  Activate(first);
  Activate(second);
  // The second call has to find the tab opened by the first, so the count below stays at 1.
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(Run("pelvaPalisar.openFilterManagementPage", {}).type,
              ResponseType::kSucceeded);
  }
  EXPECT_EQ(CountTabsAt(second, page), 1);
  EXPECT_EQ(CountTabsAt(first, page), 0);
  EXPECT_EQ(second->tab_strip_model()->GetActiveWebContents()->GetVisibleURL(),
            page);
}

// Names match by exact case, so "dark" is unknown. An unknown name selects type 0 instead of
// keeping the earlier choice: the "dark" case runs right after "Light" has set type 2.
TEST_F(PelvaExtensionFunctionsTest, ThemeTypesByName) {
  struct Case {
    const char* name;
    int type;
    const char* reported;
  } cases[] = {
      {"Dark", 1, "Dark"}, {"Light", 2, "Light"}, {"dark", 0, "System"},
      {"", 0, "System"},   {"System", 0, "System"},
  };
  for (const Case& c : cases) {
    std::vector<base::Value> args;
    args.emplace_back(c.name);
    EXPECT_EQ(Run("pelvaTheme.setPelvaThemeType", Args(std::move(args))).type,
              ResponseType::kSucceeded)
        << c.name;
    EXPECT_EQ(pelva_dark_mode::GetPelvaDarkModeType(), c.type) << c.name;
    Reply reply = Run("pelvaTheme.getPelvaThemeType", {});
    // Stops the test before front() is called on an empty list.
    ASSERT_EQ(reply.results.size(), 1u) << c.name;
    EXPECT_EQ(reply.results.front(), base::Value(c.reported)) << c.name;
  }
}

TEST_F(PelvaExtensionFunctionsTest, ThemeListInTypeOrder) {
  Reply reply = Run("pelvaTheme.getPelvaThemeList", {});
  ASSERT_EQ(reply.type, ResponseType::kSucceeded);
  ASSERT_EQ(reply.results.size(), 1u);
  const base::Value::List* themes = reply.results.front().GetIfList();
  ASSERT_TRUE(themes);
  // Collected into a vector so that the comparison checks the order as well as the pairs.
  std::vector<std::pair<std::string, int>> got;
  for (const base::Value& theme : *themes) {
    got.emplace_back(*theme.GetDict().FindString("name"),
                     *theme.GetDict().FindInt("index"));
  }
  EXPECT_EQ(got, (std::vector<std::pair<std::string, int>>{
                     {"System", 0}, {"Dark", 1}, {"Light", 2}}));
}

}  // namespace
}  // namespace extensions
