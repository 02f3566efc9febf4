/*
 * Tests the recent-tabs submenu through the model that the platform's factory function creates,
 * and through the app menu that contains it. A fake sessions service on the profile supplies the
 * devices; each test fills or switches that service, builds a menu, and reads back labels, command
 * ids, icons and opened tabs. Two derived fixtures are parameterized, one over damaged sessions
 * and one over sync states. Order matters: services go onto the profile before the window is made,
 * and devices are added before the menu is built, since a built menu is only read afterwards.
 */
#include "browser/ui/toolbar/pelva_recent_tabs_sub_menu_model.h"

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/functional/bind.h"
#include "base/strings/string_number_conversions.h"
#include "base/strings/utf_string_conversions.h"
#include "base/test/scoped_feature_list.h"
#include "browser/ui/test/browser_window_test_base.h"
#include "chrome/app/chrome_command_ids.h"
#include "chrome/app/vector_icons/vector_icons.h"
#include "chrome/browser/sync/session_sync_service_factory.h"
#include "chrome/browser/sync/sync_service_factory.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "chrome/browser/ui/toolbar/app_menu_model.h"
#include "components/prefs/testing_pref_service.h"
#include "components/sessions/core/session_id.h"
#include "components/signin/public/identity_manager/identity_manager.h"
#include "components/sync/base/features.h"
#include "components/sync/service/data_type_controller.h"
#include "components/sync/service/sync_service_impl.h"
#include "components/sync/service/sync_user_settings.h"
#include "components/sync/test/fake_sync_engine.h"
#include "components/sync_sessions/test/fake_session_sync_service.h"
#include "content/public/browser/web_contents.h"
#include "ui/base/test/scoped_test_strings.h"

namespace {

// Shared fixture. It keeps raw pointers to the fake service and to one window, and offers helpers
// to add devices, build a model and collect its device submenus.
class PelvaRecentTabsSubMenuModelTest : public BrowserWindowTestBase {
 protected:
  void SetUp() override {
    BrowserWindowTestBase::SetUp();
    // Installs the factory and creates the service in one call, so the pointer is ready for the
    // hook below. The service itself belongs to the keyed-service machinery, not to this fixture.
    sessions_ = static_cast<sync_sessions::FakeSessionSyncService*>(
        SessionSyncServiceFactory::GetInstance()->SetTestingFactoryAndUse(
            profile_.get(),
            base::BindRepeating([](content::BrowserContext*)
                                    -> std::unique_ptr<KeyedService> {
              return std::make_unique<sync_sessions::FakeSessionSyncService>();
            })));
    // Runs between the fake service and the window: an override can already use sessions_, and the
    // window then finds the services the override has set up.
    SetUpProfileServices();
    browser_ = AddWindow();
  }

  // The profile's services a test sets up before its window is made.
  virtual void SetUpProfileServices() {}

  // A device of the profile's synced sessions, changed `age_hours` ago,
  // with `tabs` tabs titled "<name> <i>".
  void AddDevice(const std::string& name,
                 int tabs,
                 int age_hours,
                 sync_sessions::SyncedSession::DeviceType type =
                     sync_sessions::SyncedSession::DeviceType::kDesktop) {
    // Makes a session with a single window that holds all the tabs. The tag derives from the name,
    // so names must differ between devices within a test.
    auto session = std::make_unique<sync_sessions::SyncedSession>();
    session->device_type = type;
    session->session_tag = "tag-" + name;
    session->session_name = name;
    // A larger age means an earlier change time and therefore a lower place in the menu.
    session->modified_time = base::Time::Now() - base::Hours(age_hours);
    session->windows.emplace_back();
    for (int i = 0; i < tabs; ++i) {
      auto tab = std::make_unique<sessions::SessionTab>();
      // Ids start at 1 because 0 is not a valid session id. They repeat from device to device, so
      // only the session tag together with the id identifies a tab.
      tab->tab_id = SessionID::FromSerializedValue(i + 1);
      tab->navigations.push_back(
          {.title = base::UTF8ToUTF16(name + " " + base::NumberToString(i)),
           .virtual_url = GURL("https://" + name + ".example/" +
                               base::NumberToString(i))});
      session->windows.back().tabs.push_back(std::move(tab));
    }
    sessions_->AddForeignSession(std::move(session));
  }

  std::unique_ptr<RecentTabsSubMenuModel> Build() {
    // Create goes through the registered factory, so the tests see the model the browser would
    // use. Build is a separate call after construction, because a virtual call made in the base
    // constructor would not reach the derived class's section builder.
    std::unique_ptr<RecentTabsSubMenuModel> model =
        RecentTabsSubMenuModel::Create(browser_);
    model->Build();
    return model;
  }

  // The device submenus, top first.
  static std::vector<ui::SimpleMenuModel*> Devices(
      const RecentTabsSubMenuModel& model) {
    // The returned pointers refer to submenus of the model, so the model has to stay alive while
    // they are used.
    std::vector<ui::SimpleMenuModel*> devices;
    for (size_t i = 0; i < model.GetItemCount(); ++i) {
      if (model.GetTypeAt(i) == ui::SimpleMenuModel::TYPE_SUBMENU) {
        devices.push_back(model.GetSubmenuModelAt(i));
      }
    }
    return devices;
  }

  // The profile's, filled by the test.
  sync_sessions::FakeSessionSyncService* sessions_ = nullptr;
  Browser* browser_ = nullptr;
  // Supplies text for the two string ids whose labels the tests compare.
  ui::ScopedTestStrings strings_{{{IDS_PELVA_RECENT_TABS_MORE, "More..."},
                                  {IDS_RECENT_TABS_NO_DEVICE_TABS, "No tabs"}}};
};

// Checks both sides of the limit. "eight" changed an hour ago and "nine" two hours ago, so they
// are devices[0] and devices[1].
TEST_F(PelvaRecentTabsSubMenuModelTest, MoreThanEightTabsEndWithMore) {
  AddDevice("eight", 8, 1);
  AddDevice("nine", 9, 2);
  std::unique_ptr<RecentTabsSubMenuModel> model = Build();
  ASSERT_TRUE(dynamic_cast<PelvaRecentTabsSubMenuModel*>(model.get()));
  std::vector<ui::SimpleMenuModel*> devices = Devices(*model);
  ASSERT_EQ(devices.size(), 2u);

  EXPECT_EQ(devices[0]->GetItemCount(), 8u) << "no extra entry";
  // Nine tabs at indexes 0 to 8, then the extra item at index 9.
  ASSERT_EQ(devices[1]->GetItemCount(), 10u);
  EXPECT_EQ(devices[1]->GetLabelAt(8), u"nine 8");
  // Maps the menu command back to the tab item behind it, which shows what executing the command
  // will be given.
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

// Two devices are both over the limit, with 12 and 30 tabs, so each submenu ends with a "more"
// item, at index 12 and at index 30.
TEST_F(PelvaRecentTabsSubMenuModelTest, OnePlaceholderPerModel) {
  AddDevice("a", 12, 1);
  AddDevice("b", 30, 2);
  std::unique_ptr<RecentTabsSubMenuModel> model = Build();
  std::vector<ui::SimpleMenuModel*> devices = Devices(*model);
  ASSERT_EQ(devices.size(), 2u);
  const auto* first =
      model->GetTabItem(devices[0]->GetCommandIdAt(devices[0]->GetItemCount() - 1));
  const auto* second =
      model->GetTabItem(devices[1]->GetCommandIdAt(devices[1]->GetItemCount() - 1));
  ASSERT_TRUE(first && second);
  // A second placeholder would have drawn a new unique id, so equal ids show that both items come
  // from the same one.
  EXPECT_EQ(first->tab_id, second->tab_id);
  // Device and tab ids keep their strides, so the app menu can tell them.
  for (ui::SimpleMenuModel* device : devices) {
    for (size_t i = 0; i < device->GetItemCount(); ++i) {
      // Tab items, "more" included, use ids a multiple of 5 above 57344, such as 57344 or 57349.
      // The device submenus are expected at remainder 3, as the next test checks.
      EXPECT_EQ((device->GetCommandIdAt(i) - 57344) % 5, 0);
    }
  }
}

// Checks order and limit together, with more devices than the menu takes.
TEST_F(PelvaRecentTabsSubMenuModelTest, EightMostRecentlyChangedDevices) {
  // Ten devices, the oldest first; one more without tabs, newest of all.
  for (int i = 0; i < 10; ++i) {
    // d0 changed 10 hours ago and d9 one hour ago, so adding order is the reverse of the expected
    // menu order.
    AddDevice("d" + base::NumberToString(i), 1, 10 - i);
  }
  // Sorts ahead of all the others. If it took a place although it has no tabs, d2 would be missing
  // from the expected labels.
  AddDevice("empty", 0, 0);
  std::unique_ptr<RecentTabsSubMenuModel> model = Build();
  std::vector<std::u16string> labels;
  for (size_t i = 0; i < model->GetItemCount(); ++i) {
    if (model->GetTypeAt(i) == ui::SimpleMenuModel::TYPE_SUBMENU) {
      labels.push_back(model->GetLabelAt(i));
      EXPECT_EQ((model->GetCommandIdAt(i) - 57344) % 5, 3);
    }
  }
  // d9 down to d2 fill the eight places; d1 and d0, the oldest, are left out.
  EXPECT_EQ(labels, (std::vector<std::u16string>{u"d9", u"d8", u"d7", u"d6",
                                                 u"d5", u"d4", u"d3", u"d2"}));
}

// Three different reasons for having no data must all end in the same menu: the "no tabs" item
// last and no device submenus, even though a device was added.
TEST_F(PelvaRecentTabsSubMenuModelTest, NoDataShowsTheNoTabsItem) {
  AddDevice("a", 3, 1);
  sessions_->set_answers(false);
  // The delegate has nothing to give; then there is no delegate; then a
  // private window, whose profile has no sessions service.
  for (int step = 0; step < 3; ++step) {
    SCOPED_TRACE(step);
    // Only step 0 has a delegate, and that one has been told not to answer.
    sessions_->set_has_delegate(step == 0);
    Browser* browser =
        step < 2 ? browser_
                 : AddWindow(Browser::TYPE_NORMAL,
                             profile_->GetPrimaryOTRProfile(
                                 /*create_if_needed=*/true));
    std::unique_ptr<RecentTabsSubMenuModel> model =
        RecentTabsSubMenuModel::Create(browser);
    model->Build();
    // Must hold before the subtraction below, which would wrap around for an empty menu because
    // the count is unsigned.
    ASSERT_GT(model->GetItemCount(), 0u);
    const size_t last = model->GetItemCount() - 1;
    EXPECT_EQ(model->GetCommandIdAt(last),
              RecentTabsSubMenuModel::kNoDeviceTabsCommandId);
    EXPECT_EQ(model->GetLabelAt(last), u"No tabs");
    EXPECT_TRUE(Devices(*model).empty());
  }
}

// Sessions as another device may send them, broken in one way each, beside
// a sound device: the menu builds, skips what has nothing to show and lists
// the rest.
struct MalformedSessionCase {
  const char* name;
  // A function that makes the session, not the session itself: a unique_ptr member would make the
  // case uncopyable, and gtest copies the parameters it is given. Lambdas without captures convert
  // to this pointer type.
  std::unique_ptr<sync_sessions::SyncedSession> (*make)();
  // The device submenus' labels, top first, and the broken device's tabs
  // when it is listed.
  std::vector<std::u16string> devices;
  // Left empty, it skips the check of the tabs. A list holding one empty string is different: it
  // expects one tab with an empty label.
  std::vector<std::u16string> broken_tabs;
};
// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of the type.
// Without it a failure would print the parameter as raw bytes.
void PrintTo(const MalformedSessionCase& c, std::ostream* os) {
  *os << c.name;
}

// A session changed just now, of one window without tabs.
std::unique_ptr<sync_sessions::SyncedSession> BrokenDevice(
    std::string name = "broken") {
  auto session = std::make_unique<sync_sessions::SyncedSession>();
  session->session_tag = "tag-broken";
  session->session_name = std::move(name);
  // Newer than the sound device, which changed an hour ago, so the broken device comes first
  // whenever it is listed. The test relies on this when it takes the front submenu.
  session->modified_time = base::Time::Now();
  session->windows.emplace_back();
  return session;
}

// Makes a tab with one navigation. The id is fixed, which is enough as long as a session gets no
// more than one tab from here.
std::unique_ptr<sessions::SessionTab> TabAt(std::u16string title,
                                            std::string url) {
  auto tab = std::make_unique<sessions::SessionTab>();
  tab->tab_id = SessionID::FromSerializedValue(7);
  tab->navigations.push_back(
      {.title = std::move(title), .virtual_url = GURL(url)});
  return tab;
}

class MalformedSessionsTest
    : public PelvaRecentTabsSubMenuModelTest,
      public testing::WithParamInterface<MalformedSessionCase> {};

// Puts the damaged session next to a sound one. The sound device has to appear in every case, so a
// fault in one session may neither stop the build nor hide the others.
TEST_P(MalformedSessionsTest, BuildsAndListsWhatCanBeShown) {
  const MalformedSessionCase& c = GetParam();
  AddDevice("sound", 1, 1);
  sessions_->AddForeignSession(c.make());
  std::unique_ptr<RecentTabsSubMenuModel> model = Build();
  std::vector<std::u16string> devices;
  for (size_t i = 0; i < model->GetItemCount(); ++i) {
    if (model->GetTypeAt(i) == ui::SimpleMenuModel::TYPE_SUBMENU) {
      devices.push_back(model->GetLabelAt(i));
    }
  }
  ASSERT_EQ(devices, c.devices);
  // At least the sound device is listed, so the item that stands for an empty list must be absent.
  EXPECT_FALSE(model->GetIndexOfCommandId(
      RecentTabsSubMenuModel::kNoDeviceTabsCommandId));
  if (c.broken_tabs.empty()) {
    return;
  }
  // The front submenu is the broken device, as its change time is the newest.
  ui::SimpleMenuModel* broken = Devices(*model).front();
  std::vector<std::u16string> tabs;
  for (size_t i = 0; i < broken->GetItemCount(); ++i) {
    tabs.push_back(broken->GetLabelAt(i));
  }
  EXPECT_EQ(tabs, c.broken_tabs);
}

INSTANTIATE_TEST_SUITE_P(
    All,
    MalformedSessionsTest,
    testing::Values(
        MalformedSessionCase{
            "NullSession",
            [] { return std::unique_ptr<sync_sessions::SyncedSession>(); },
            {u"sound"},
            {}},
        MalformedSessionCase{"NullTab",
                             [] {
                               auto session = BrokenDevice();
                               // The null tab comes before the good one, so the case fails if the
                               // menu gives up on the window at the first null instead of going
                               // on.
                               session->windows[0].tabs.push_back(nullptr);
                               session->windows[0].tabs.push_back(
                                   TabAt(u"kept", "https://kept.example/"));
                               return session;
                             },
                             {u"broken", u"sound"},
                             {u"kept"}},
        MalformedSessionCase{"EmptyNavigations",
                             [] {
                               auto session = BrokenDevice();
                               // A default-made tab has no navigation and so neither title nor
                               // address. It yields no item, the submenu stays empty and the
                               // device is dropped.
                               session->windows[0].tabs.push_back(
                                   std::make_unique<sessions::SessionTab>());
                               return session;
                             },
                             {u"sound"},
                             {}},
        // The title falls back to the address, here empty too.
        MalformedSessionCase{"EmptyTitleAndUrl",
                             [] {
                               auto session = BrokenDevice();
                               session->windows[0].tabs.push_back(
                                   TabAt(u"", ""));
                               return session;
                             },
                             {u"broken", u"sound"},
                             {u""}},
        MalformedSessionCase{"InvalidUtf8Name",
                             [] {
                               // The byte ff never occurs in UTF-8, and e2 82 begins a three-byte
                               // sequence that is cut short. Each of the three bad bytes becomes
                               // one U+FFFD, giving one after "Pho" and two at the end.
                               auto session = BrokenDevice("Pho\xffne\xe2\x82");
                               session->windows[0].tabs.push_back(
                                   TabAt(u"t", "https://t.example/"));
                               return session;
                             },
                             {u"Pho\uFFFDne\uFFFD\uFFFD", u"sound"},
                             {u"t"}},
        MalformedSessionCase{"ZeroWindows",
                             [] {
                               auto session = BrokenDevice();
                               // No windows means no tabs, so the device is left out just like one
                               // whose window is empty.
                               session->windows.clear();
                               return session;
                             },
                             {u"sound"},
                             {}}),
    [](const testing::TestParamInfo<MalformedSessionCase>& info) {
      // Used as part of the test's name, so case names must be unique and consist of letters,
      // digits and underscores.
      return std::string(info.param.name);
    });

}  // namespace

// The app menu's "History" entry is the system's recent-tabs submenu over
// the window's profile's synced sessions: without them it says there are
// no tabs from other devices; with them it lists the devices.
TEST_F(PelvaRecentTabsSubMenuModelTest, AppMenuHistoryIsRecentTabs) {
  // Nine tabs is one over the limit, so the list in the app menu must also end with the extra
  // item.
  AddDevice("phone", 9, 1);
  for (bool synced : {false, true}) {
    SCOPED_TRACE(synced);
    // Switched before the menu is made; each pass builds a new AppMenuModel, so nothing carries
    // over from the pass without data.
    sessions_->set_has_delegate(synced);
    AppMenuModel menu(nullptr, browser_, nullptr, AlertMenuItem::kNone);
    menu.Init();
    std::optional<size_t> index =
        menu.GetIndexOfCommandId(IDC_RECENT_TABS_MENU);
    ASSERT_TRUE(index);
    ASSERT_EQ(menu.GetTypeAt(*index), ui::SimpleMenuModel::TYPE_SUBMENU);
    ui::SimpleMenuModel* history = menu.GetSubmenuModelAt(*index);
    // Both ways to reach the submenu must give the same object, so what the entry shows is what
    // the accessor returns.
    EXPECT_EQ(history, menu.recent_tabs_sub_menu_model());
    EXPECT_TRUE(dynamic_cast<PelvaRecentTabsSubMenuModel*>(
        menu.recent_tabs_sub_menu_model()));
    std::optional<size_t> none = history->GetIndexOfCommandId(
        RecentTabsSubMenuModel::kNoDeviceTabsCommandId);
    std::vector<ui::SimpleMenuModel*> devices =
        Devices(*menu.recent_tabs_sub_menu_model());
    if (!synced) {
      ASSERT_TRUE(none);
      EXPECT_EQ(history->GetLabelAt(*none), u"No tabs");
      EXPECT_TRUE(devices.empty());
      continue;
    }
    EXPECT_FALSE(none);
    ASSERT_EQ(devices.size(), 1u);
    EXPECT_EQ(devices[0]->GetItemCount(), 10u) << "nine tabs and \"more\"";
  }
}

// Each device shows its kind's icon, whether or not it gets the "more" item.
TEST_F(PelvaRecentTabsSubMenuModelTest, DevicesShowTheirKindsIcon) {
  using Type = sync_sessions::SyncedSession::DeviceType;
  // The phone has 9 tabs and so gets the "more" item, while the other two stay under the limit.
  const struct {
    Type type;
    int tabs;
    const gfx::VectorIcon* icon;
  } kCases[] = {{Type::kDesktop, 2, &kLaptopAndDesktopIcon},
                {Type::kPhone, 9, &kSmartphoneIcon},
                {Type::kTablet, 1, &kTabletIcon}};
  for (size_t i = 0; i < std::size(kCases); ++i) {
    // The index doubles as the age in hours, so the menu lists the devices in table order and the
    // loop below can match them by position.
    AddDevice("d" + base::NumberToString(i), kCases[i].tabs,
                         static_cast<int>(i), kCases[i].type);
  }
  std::unique_ptr<RecentTabsSubMenuModel> model = Build();
  size_t device = 0;
  for (size_t i = 0; i < model->GetItemCount(); ++i) {
    if (model->GetTypeAt(i) != ui::SimpleMenuModel::TYPE_SUBMENU) {
      continue;
    }
    // Stops the test before a surplus submenu could index past the end of the table.
    ASSERT_LT(device, std::size(kCases));
    // Compares addresses, so it must be the very icon object and not one that looks alike.
    EXPECT_EQ(model->GetIconAt(i).vector_icon(), kCases[device].icon)
        << "device " << device;
    ++device;
  }
  // Catches missing devices, which the loop alone would pass over in silence.
  EXPECT_EQ(device, std::size(kCases));
}

namespace {

// How the profile's sync stands.
enum class SyncState {
  // The profile's factory gives no sync service at all.
  kNoService,
  kSignedOut,
  // Signed in and syncing, but with bookmarks as the only selected type.
  kTabsNotSynced,
  // Tabs selected, the first configuration not finished.
  kTabsConfiguring,
  kTabsSynced
};

struct SignInPromoCase {
  const char* name;
  bool promo_feature;
  SyncState sync;
  // Whether the other-devices part is expected. When false, the whole menu must be empty.
  bool section;
  // Whether the sessions service has the other devices' data at all.
  bool delegate = true;
};
void PrintTo(const SignInPromoCase& c, std::ostream* os) {
  *os << c.name;
}

// With sign-in promos in place of sync promos, other devices are listed
// only while the profile's tabs sync.
class RecentTabsSignInPromoTest
    : public PelvaRecentTabsSubMenuModelTest,
      public testing::WithParamInterface<SignInPromoCase> {
 protected:
  // The preferences are registered in the constructor, so they exist before SetUp reaches the code
  // that hands them to the sync service.
  RecentTabsSignInPromoTest() {
    syncer::SyncUserSettings::RegisterProfilePrefs(sync_prefs_.registry());
  }

  // Before the window: it must find the profile's sync as the test has it.
  void SetUpProfileServices() override {
    // The feature state is fixed first, before the sync service and the window are made, so both
    // are created under the state being tested.
    features_.InitWithFeatureState(syncer::kReplaceSyncPromosWithSignInPromos,
                                   GetParam().promo_feature);
    sessions_->set_has_delegate(GetParam().delegate);
    SetUpSync(GetParam().sync);
  }

  // Brings the profile's sync service into the given state. It stores a factory first and creates
  // the service at the end, so the account and the engine settings must be in place by then.
  void SetUpSync(SyncState state) {
    if (state == SyncState::kNoService) {
      // An empty testing factory makes the lookup return null for this profile.
      SyncServiceFactory::GetInstance()->SetTestingFactory(
          profile_.get(), BrowserContextKeyedServiceFactory::TestingFactory());
      return;
    }
    // Every remaining state except the signed-out one needs a primary account.
    if (state != SyncState::kSignedOut) {
      CoreAccountInfo account;
      account.account_id = CoreAccountId::FromString("A1");
      account.email = "user@example.org";
      identity_.SetPrimaryAccount(account, signin::ConsentLevel::kSync);
    }
    // The configuring and synced states select the same types. They differ only in whether the
    // engine holds back its first configuration.
    const bool tabs = state == SyncState::kTabsSynced ||
                      state == SyncState::kTabsConfiguring;
    engines_.set_hold_configuration(state == SyncState::kTabsConfiguring);
    // The lambda runs later, when the service is first requested. It captures nothing; the fixture
    // and the tab choice are passed as bound arguments.
    SyncServiceFactory::GetInstance()->SetTestingFactory(
        profile_.get(),
        base::BindRepeating(
            [](RecentTabsSignInPromoTest* test, bool tabs,
               content::BrowserContext*) -> std::unique_ptr<KeyedService> {
              syncer::SyncServiceImpl::InitParams params;
              params.prefs = &test->sync_prefs_;
              params.identity_manager = &test->identity_;
              params.engine_factory = test->engines_.AsFactory();
              // One controller for each type the cases can select: sessions for tabs, and
              // bookmarks.
              params.controllers.push_back(
                  std::make_unique<syncer::DataTypeController>(
                      syncer::SESSIONS, nullptr));
              params.controllers.push_back(
                  std::make_unique<syncer::DataTypeController>(
                      syncer::BOOKMARKS, nullptr));
              auto sync =
                  std::make_unique<syncer::SyncServiceImpl>(std::move(params));
              using Type = syncer::UserSelectableType;
              // The first argument turns off "sync everything", otherwise the chosen set would not
              // matter. The choice is made before Initialize so that the first configuration
              // already uses it.
              sync->GetUserSettings()->SetSelectedTypes(
                  false, tabs ? syncer::UserSelectableTypeSet{Type::kBookmarks,
                                                              Type::kTabs}
                              : syncer::UserSelectableTypeSet{
                                    Type::kBookmarks});
              sync->Initialize();
              return sync;
            },
            this, tabs));
    // This request is what creates the service and runs the factory above.
    ASSERT_TRUE(SyncServiceFactory::GetForProfile(profile_.get()));
    // Lets the posted start-up work finish, so the state is settled before the window is made. In
    // the held case the configuration is still pending afterwards.
    task_environment_.RunUntilIdle();
  }

  base::test::ScopedFeatureList features_;
  TestingPrefServiceSimple sync_prefs_;
  signin::IdentityManager identity_;
  syncer::FakeSyncEngineFactory engines_;
};

// Three outcomes: no section at all, a title with the "no tabs" item, or the device list. The
// device is added in every case, so an empty menu comes from the sync state and not from a lack of
// data.
TEST_P(RecentTabsSignInPromoTest, OtherDevicesOnlyWhileTabsSync) {
  const SignInPromoCase& c = GetParam();
  AddDevice("a", 2, 1);
  std::unique_ptr<RecentTabsSubMenuModel> model = Build();
  if (!c.section) {
    EXPECT_EQ(model->GetItemCount(), 0u) << "not even the title";
    return;
  }
  EXPECT_TRUE(model->GetIndexOfCommandId(
      RecentTabsSubMenuModel::kOtherDevicesTitleCommandId));
  if (!c.delegate) {
    std::optional<size_t> none = model->GetIndexOfCommandId(
        RecentTabsSubMenuModel::kNoDeviceTabsCommandId);
    ASSERT_TRUE(none);
    EXPECT_EQ(model->GetLabelAt(*none), u"No tabs");
    EXPECT_TRUE(Devices(*model).empty());
    return;
  }
  // Index 1 is the second tab, since titles count from 0.
  ASSERT_EQ(Devices(*model).size(), 1u);
  EXPECT_EQ(Devices(*model)[0]->GetLabelAt(1), u"a 1");
}

// With the feature off, the section appears whatever the sync state is. With it on, only finished
// tab sync shows it. The last case keeps sync complete but removes the sessions data, so the
// section stays and says there are no tabs.
INSTANTIATE_TEST_SUITE_P(
    All,
    RecentTabsSignInPromoTest,
    testing::Values(
        SignInPromoCase{"OffNoService", false, SyncState::kNoService, true},
        SignInPromoCase{"OffTabsNotSynced", false, SyncState::kTabsNotSynced,
                        true},
        SignInPromoCase{"OnNoService", true, SyncState::kNoService, false},
        SignInPromoCase{"OnSignedOut", true, SyncState::kSignedOut, false},
        SignInPromoCase{"OnTabsNotSynced", true, SyncState::kTabsNotSynced,
                        false},
        SignInPromoCase{"OnTabsConfiguring", true, SyncState::kTabsConfiguring,
                        false},
        SignInPromoCase{"OnTabsSynced", true, SyncState::kTabsSynced, true},
        SignInPromoCase{"OnTabsSyncedNoDelegate", true, SyncState::kTabsSynced,
                        true, /*delegate=*/false}),
    [](const testing::TestParamInfo<SignInPromoCase>& info) {
      return std::string(info.param.name);
    });

}  // namespace
