#include "browser/ui/toolbar/pelva_recent_tabs_sub_menu_model.h"

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/strings/string_number_conversions.h"
#include "base/strings/utf_string_conversions.h"
#include "browser/ui/test/browser_window_test_base.h"
#include "chrome/app/chrome_command_ids.h"
#include "chrome/app/vector_icons/vector_icons.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "chrome/browser/ui/toolbar/app_menu_model.h"
#include "components/prefs/testing_pref_service.h"
#include "components/sessions/core/session_id_generator.h"
#include "content/public/browser/web_contents.h"
#include "ui/base/test/scoped_test_strings.h"

namespace {

// Other devices' sessions as a test sets them.
class FakeOpenTabs : public sync_sessions::OpenTabsUIDelegate {
 public:
  // A device changed `age_hours` ago with `tabs` tabs, titled "<name> <i>".
  void AddDevice(const std::string& name,
                 int tabs,
                 int age_hours,
                 sync_sessions::SyncedSession::DeviceType type =
                     sync_sessions::SyncedSession::DeviceType::kDesktop) {
    auto session = std::make_unique<sync_sessions::SyncedSession>();
    session->device_type = type;
    session->session_tag = "tag-" + name;
    session->session_name = name;
    session->modified_time = base::Time::Now() - base::Hours(age_hours);
    session->windows.emplace_back();
    for (int i = 0; i < tabs; ++i) {
      auto tab = std::make_unique<sessions::SessionTab>();
      tab->tab_id = SessionID::FromSerializedValue(i + 1);
      tab->navigations.push_back(
          {.title = base::UTF8ToUTF16(name + " " + base::NumberToString(i)),
           .virtual_url = GURL("https://" + name + ".example/" +
                               base::NumberToString(i))});
      session->windows.back().tabs.push_back(std::move(tab));
    }
    sessions_.push_back(std::move(session));
  }
  void set_available(bool available) { available_ = available; }

  bool GetAllForeignSessions(
      std::vector<const sync_sessions::SyncedSession*>* sessions) override {
    if (!available_) {
      return false;
    }
    for (const auto& session : sessions_) {
      sessions->push_back(session.get());
    }
    return true;
  }

 private:
  std::vector<std::unique_ptr<sync_sessions::SyncedSession>> sessions_;
  bool available_ = true;
};

class PelvaRecentTabsSubMenuModelTest : public BrowserWindowTestBase {
 protected:
  void SetUp() override {
    BrowserWindowTestBase::SetUp();
    browser_ = AddWindow();
  }

  std::unique_ptr<RecentTabsSubMenuModel> Build() {
    std::unique_ptr<RecentTabsSubMenuModel> model =
        RecentTabsSubMenuModel::Create(browser_, &open_tabs_);
    model->Build();
    return model;
  }

  // The device submenus, top first.
  static std::vector<ui::SimpleMenuModel*> Devices(
      const RecentTabsSubMenuModel& model) {
    std::vector<ui::SimpleMenuModel*> devices;
    for (size_t i = 0; i < model.GetItemCount(); ++i) {
      if (model.GetTypeAt(i) == ui::SimpleMenuModel::TYPE_SUBMENU) {
        devices.push_back(model.GetSubmenuModelAt(i));
      }
    }
    return devices;
  }

  FakeOpenTabs open_tabs_;
  Browser* browser_ = nullptr;
  ui::ScopedTestStrings strings_{{{IDS_PELVA_RECENT_TABS_MORE, "More..."},
                                  {IDS_RECENT_TABS_NO_DEVICE_TABS, "No tabs"}}};
};

TEST_F(PelvaRecentTabsSubMenuModelTest, MoreThanEightTabsEndWithMore) {
  open_tabs_.AddDevice("eight", 8, 1);
  open_tabs_.AddDevice("nine", 9, 2);
  std::unique_ptr<RecentTabsSubMenuModel> model = Build();
  ASSERT_TRUE(dynamic_cast<PelvaRecentTabsSubMenuModel*>(model.get()));
  std::vector<ui::SimpleMenuModel*> devices = Devices(*model);
  ASSERT_EQ(devices.size(), 2u);

  EXPECT_EQ(devices[0]->GetItemCount(), 8u) << "no extra entry";
  ASSERT_EQ(devices[1]->GetItemCount(), 10u);
  EXPECT_EQ(devices[1]->GetLabelAt(8), u"nine 8");
  const RecentTabsSubMenuModel::TabNavigationItem* more =
      model->GetTabItem(devices[1]->GetCommandIdAt(9));
  ASSERT_TRUE(more);
  EXPECT_EQ(devices[1]->GetLabelAt(9), u"More...");
  EXPECT_EQ(more->session_tag, "pelva_stub_more_session_tag");
  EXPECT_EQ(more->url, GURL("tessal://history/syncedTabs"));
  EXPECT_TRUE(more->tab_id.is_valid());

  // Opened as a singleton tab: chosen twice, one tab.
  const int tabs_before = browser_->tab_strip_model()->count();
  for (int i = 0; i < 2; ++i) {
    model->ExecuteCommand(devices[1]->GetCommandIdAt(9), 0);
  }
  EXPECT_EQ(browser_->tab_strip_model()->count(), tabs_before + 1);
  EXPECT_EQ(browser_->tab_strip_model()->GetActiveWebContents()->GetVisibleURL(),
            GURL("tessal://history/syncedTabs"));

  // A device's own tab opens as the platform opens it.
  model->ExecuteCommand(devices[0]->GetCommandIdAt(3), 0);
  EXPECT_EQ(browser_->tab_strip_model()->GetActiveWebContents()->GetVisibleURL(),
            GURL("https://eight.example/3"));
}

TEST_F(PelvaRecentTabsSubMenuModelTest, OnePlaceholderPerModel) {
  open_tabs_.AddDevice("a", 12, 1);
  open_tabs_.AddDevice("b", 30, 2);
  std::unique_ptr<RecentTabsSubMenuModel> model = Build();
  std::vector<ui::SimpleMenuModel*> devices = Devices(*model);
  ASSERT_EQ(devices.size(), 2u);
  const auto* first =
      model->GetTabItem(devices[0]->GetCommandIdAt(devices[0]->GetItemCount() - 1));
  const auto* second =
      model->GetTabItem(devices[1]->GetCommandIdAt(devices[1]->GetItemCount() - 1));
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->tab_id, second->tab_id);
  // Device and tab ids keep their strides, so the app menu can tell them.
  for (ui::SimpleMenuModel* device : devices) {
    for (size_t i = 0; i < device->GetItemCount(); ++i) {
      EXPECT_EQ((device->GetCommandIdAt(i) - 57344) % 5, 0);
    }
  }
}

TEST_F(PelvaRecentTabsSubMenuModelTest, EightMostRecentlyChangedDevices) {
  // Ten devices, the oldest first; one more without tabs, newest of all.
  for (int i = 0; i < 10; ++i) {
    open_tabs_.AddDevice("d" + base::NumberToString(i), 1, 10 - i);
  }
  open_tabs_.AddDevice("empty", 0, 0);
  std::unique_ptr<RecentTabsSubMenuModel> model = Build();
  std::vector<std::u16string> labels;
  for (size_t i = 0; i < model->GetItemCount(); ++i) {
    if (model->GetTypeAt(i) == ui::SimpleMenuModel::TYPE_SUBMENU) {
      labels.push_back(model->GetLabelAt(i));
      EXPECT_EQ((model->GetCommandIdAt(i) - 57344) % 5, 3);
    }
  }
  EXPECT_EQ(labels, (std::vector<std::u16string>{u"d9", u"d8", u"d7", u"d6",
                                                 u"d5", u"d4", u"d3", u"d2"}));
}

TEST_F(PelvaRecentTabsSubMenuModelTest, NoDataShowsTheNoTabsItem) {
  open_tabs_.AddDevice("a", 3, 1);
  open_tabs_.set_available(false);
  for (sync_sessions::OpenTabsUIDelegate* open_tabs :
       {static_cast<sync_sessions::OpenTabsUIDelegate*>(&open_tabs_),
        static_cast<sync_sessions::OpenTabsUIDelegate*>(nullptr)}) {
    std::unique_ptr<RecentTabsSubMenuModel> model =
        RecentTabsSubMenuModel::Create(browser_, open_tabs);
    model->Build();
    ASSERT_GT(model->GetItemCount(), 0u);
    const size_t last = model->GetItemCount() - 1;
    EXPECT_EQ(model->GetCommandIdAt(last), 57312);
    EXPECT_EQ(model->GetLabelAt(last), u"No tabs");
    EXPECT_TRUE(Devices(*model).empty());
  }
}

TEST(SessionIdGeneratorTest, KeepsItsLastValueAcrossRuns) {
  TestingPrefServiceSimple local_state;
  SessionIdGenerator::RegisterPrefs(local_state.registry());
  SessionIdGenerator* generator = SessionIdGenerator::GetInstance();
  generator->Init(&local_state);
  const SessionID first = generator->NewUnique();
  const SessionID second = generator->NewUnique();
  EXPECT_GT(second, first);
  EXPECT_EQ(local_state.GetInteger("session_id_generator_last_value"),
            second.id());

  // The next run goes on from there.
  generator->Init(&local_state);
  EXPECT_EQ(generator->NewUnique().id(), second.id() + 1);
  // Past the largest value, ids start again at 1.
  local_state.SetInteger("session_id_generator_last_value",
                         std::numeric_limits<int32_t>::max());
  generator->Init(&local_state);
  EXPECT_EQ(generator->NewUnique().id(), 1);
  generator->Shutdown();
}

}  // namespace

// The app menu's "History" entry is the system's recent-tabs submenu; with
// no synced sessions it says there are no tabs from other devices.
TEST_F(PelvaRecentTabsSubMenuModelTest, AppMenuHistoryIsRecentTabs) {
  AppMenuModel menu(nullptr, browser_, nullptr, AlertMenuItem::kNone);
  menu.Init();
  std::optional<size_t> index =
      menu.GetIndexOfCommandId(IDC_RECENT_TABS_MENU);
  ASSERT_TRUE(index);
  ASSERT_EQ(menu.GetTypeAt(*index), ui::SimpleMenuModel::TYPE_SUBMENU);
  ui::SimpleMenuModel* history = menu.GetSubmenuModelAt(*index);
  EXPECT_EQ(history, menu.recent_tabs_sub_menu_model());
  EXPECT_TRUE(dynamic_cast<PelvaRecentTabsSubMenuModel*>(
      menu.recent_tabs_sub_menu_model()));
  std::optional<size_t> none = history->GetIndexOfCommandId(
      RecentTabsSubMenuModel::kNoDeviceTabsCommandId);
  ASSERT_TRUE(none);
  EXPECT_EQ(history->GetLabelAt(*none), u"No tabs");
}

// Each device shows its kind's icon, whether or not it gets the "more" item.
TEST_F(PelvaRecentTabsSubMenuModelTest, DevicesShowTheirKindsIcon) {
  using Type = sync_sessions::SyncedSession::DeviceType;
  const struct {
    Type type;
    int tabs;
    const gfx::VectorIcon* icon;
  } kCases[] = {{Type::kDesktop, 2, &kLaptopAndDesktopIcon},
                {Type::kPhone, 9, &kSmartphoneIcon},
                {Type::kTablet, 1, &kTabletIcon}};
  for (size_t i = 0; i < std::size(kCases); ++i) {
    open_tabs_.AddDevice("d" + base::NumberToString(i), kCases[i].tabs,
                         static_cast<int>(i), kCases[i].type);
  }
  std::unique_ptr<RecentTabsSubMenuModel> model = Build();
  size_t device = 0;
  for (size_t i = 0; i < model->GetItemCount(); ++i) {
    if (model->GetTypeAt(i) != ui::SimpleMenuModel::TYPE_SUBMENU) {
      continue;
    }
    ASSERT_LT(device, std::size(kCases));
    EXPECT_EQ(model->GetIconAt(i).vector_icon(), kCases[device].icon)
        << "device " << device;
    ++device;
  }
  EXPECT_EQ(device, std::size(kCases));
}
