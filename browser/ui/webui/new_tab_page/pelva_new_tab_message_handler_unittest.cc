/*
 * Drives the new tab page's message handler the way a page would: JSON arguments go into a WebUI
 * that holds one handler, and the JavaScript calls that come out are compared as exact text.
 * Taking the calls empties the record, so a check sees what happened since the previous take, and
 * replies and pushed events share that one queue. A reading message allows script on the page,
 * which decides whether a later preference write leaves an event behind. Most tests share a
 * fixture of one profile and one page, while the statistics test calls the static dictionary
 * builder directly.
 */
#include "browser/ui/webui/new_tab_page/pelva_new_tab_message_handler.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/json/json_reader.h"
#include "base/json/json_writer.h"
#include "base/test/scoped_log_capture.h"
#include "base/test/task_environment.h"
#include "browser/ntp_background_images/view_counter_service_factory.h"
#include "chrome/common/pref_names.h"
#include "chrome/test/base/testing_profile.h"
#include "components/constants/pref_names.h"
#include "components/ntp_background_images/common/pref_names.h"
#include "components/prefs/pref_service.h"
#include "components/sync_preferences/testing_pref_service_syncable.h"
#include "content/public/browser/web_contents.h"
#include "content/public/browser/web_ui.h"
#include "content/public/test/web_ui_call_texts.h"

namespace {

using ntp_background_images::prefs::kNewTabPageShowBackgroundImage;

// The system turns search suggestions off by default.
constexpr char kFreshPreferences[] =
    R"({"clockFormat":"","promptEnableSearchSuggestions":true,)"
    R"("searchSuggestionsEnabled":false,"showBackgroundImage":true,)"
    R"("showClock":false,"showSearchBox":true,"showStats":true})";
// The keys stand in alphabetical order because base::Value::Dict keeps them sorted and the
// comparison is on the written text; a new key must go in at its sorted place. The counts are
// quoted, since they travel as strings.
constexpr char kFreshStats[] =
    R"({"adsBlockedStat":"0","bandwidthSavedStat":"0",)"
    R"("fingerprintingBlockedStat":"0","javascriptBlockedStat":"0"})";
constexpr char kFreshPrivateProperties[] =
    R"({"showAlternativePrivateSearchEngineToggle":false,)"
    R"("useAlternativePrivateSearchEngine":false})";

// A new tab page of `profile`: one handler, its page's calls as text.
class NewTabPage {
 public:
  // The contents are created first because the WebUI is given a pointer to them. The member order
  // repeats this, so that the WebUI and its handler are destroyed while the contents still exist.
  explicit NewTabPage(Profile* profile)
      : contents_(content::WebContents::Create(
            content::WebContents::CreateParams(profile))),
        web_ui_(contents_.get()) {
    web_ui_.AddMessageHandler(PelvaNewTabMessageHandler::Create(profile));
  }

  // Sends `message` with the JSON list `args`; returns the page's calls.
  std::vector<std::string> Send(const std::string& message,
                                const std::string& args) {
    // Malformed JSON or a message name that no handler registered stops the test here through
    // CHECK, so an empty result means that the handler stayed silent, not that the message went
    // astray.
    std::optional<base::Value> parsed = base::JSONReader::Read(args);
    CHECK(parsed && parsed->is_list()) << args;
    CHECK(web_ui_.ProcessWebUIMessage(message, parsed->GetList())) << message;
    return Calls();
  }

  // Each call as its function and JSON arguments, oldest first.
  std::vector<std::string> Calls() {
    // Taking removes the calls, so a second take with nothing in between is empty. Events left
    // over from earlier writes would be returned by the next Send() together with its reply.
    return content::TakeJavascriptCallTexts(web_ui_);
  }

  content::WebUI& web_ui() { return web_ui_; }

 private:
  std::unique_ptr<content::WebContents> contents_;
  content::WebUI web_ui_;
};

// `id` is put in quotes here, while `payload` must already be JSON text: Response("w", "{}") gives
// cr.webUIResponse["w",true,{}]. The `true` marks a resolved, not a rejected, callback.
std::string Response(const std::string& id, const std::string& payload) {
  return "cr.webUIResponse[\"" + id + "\",true," + payload + "]";
}

// As in Response(), `payload` is inserted as it stands, so it must be complete JSON with its keys
// sorted.
std::string Event(const std::string& name, const std::string& payload) {
  return "cr.webUIListenerCallback[\"" + name + "\"," + payload + "]";
}

class PelvaNewTabMessageHandlerTest : public testing::Test {
 protected:
  PelvaNewTabMessageHandlerTest() {
    // Creating the factory registers it with the dependency manager. This has to come before the
    // profile is built, because a profile registers the preferences of the factories known at that
    // time.
    ntp_background_images::ViewCounterServiceFactory::GetInstance();
    profile_ = std::make_unique<TestingProfile>();
    page_ = std::make_unique<NewTabPage>(profile_.get());
  }

  PrefService* prefs() { return profile_->GetPrefs(); }

  // Declared first so that it is destroyed last: the profile and page need a running task
  // environment. The page in turn comes after the profile, as the handler keeps a raw pointer to
  // it.
  base::test::TaskEnvironment task_environment_;
  std::unique_ptr<TestingProfile> profile_;
  std::unique_ptr<NewTabPage> page_;
};

TEST_F(PelvaNewTabMessageHandlerTest, FreshProfileAnswers) {
  const struct {
    const char* message;
    const char* payload;
  } kCases[] = {
      {kGetNewTabPagePreferencesMessage, kFreshPreferences},
      {kGetNewTabPageStatsMessage, kFreshStats},
      {kGetNewTabPagePrivatePropertiesMessage, kFreshPrivateProperties},
      {kGetWallpaperDataMessage, "{}"},
  };
  // All four requests go to the same page under the same callback id; each result must be exactly
  // one call, so no reply may bring an event along.
  for (const auto& c : kCases) {
    EXPECT_EQ(page_->Send(c.message, R"(["id-1"])"),
              std::vector<std::string>{Response("id-1", c.payload)})
        << c.message;
  }
  // Nothing to answer: no reply.
  EXPECT_TRUE(page_->Send(kGetNewTabPageStatsMessage, "[]").empty());
  // With an empty list there is no callback id to resolve, so even the message that toggles
  // something returns no call.
  EXPECT_TRUE(
      page_->Send(kToggleAlternativePrivateSearchEngineMessage, "[]").empty());
}

TEST_F(PelvaNewTabMessageHandlerTest, WallpaperOfAColourChoice) {
  // Only the type and the value are stored. The missing random flag comes out as "random":false in
  // the answer, and "selected_value" is returned under the name "wallpaperColor".
  base::Value::Dict background;
  background.Set("type", "color");
  background.Set("selected_value", "#ff0000");
  prefs()->SetDict(ntp_background_images::prefs::kNewTabPageBackground,
                   std::move(background));
  EXPECT_EQ(page_->Send(kGetWallpaperDataMessage, R"(["w"])"),
            std::vector<std::string>{
                Response("w", R"({"backgroundWallpaper":{"isBackground":true,)"
                              R"("random":false,"type":"color",)"
                              R"("wallpaperColor":"#ff0000"}})")});
  // The request above allowed script, so this write also pushes an event. It has to be drained
  // before the next Send(), whose result would otherwise hold two calls instead of one.
  prefs()->SetBoolean(kNewTabPageShowBackgroundImage, false);
  page_->Calls();  // the page's settings changed
  EXPECT_EQ(page_->Send(kGetWallpaperDataMessage, R"(["w"])"),
            std::vector<std::string>{Response("w", "{}")});
}

TEST(PelvaNewTabStatsTest, CountsAsDecimalText) {
  base::test::TaskEnvironment task_environment;
  TestingProfile profile;
  PrefService* prefs = profile.GetPrefs();
  constexpr uint64_t kMax = std::numeric_limits<uint64_t>::max();
  // Ads and trackers are added, so "5" and "7" show 12, while scripts are shown alone. Text that
  // is no unsigned number, such as "x" or "-1", counts as 0 and leaves the other summand intact.
  // In the last two rows the sum passes the 64-bit maximum and stays there instead of wrapping
  // round to a small number.
  const struct {
    const char* ads;  // stored texts; nullptr leaves the count unset
    const char* trackers;
    const char* scripts;
    const char* blocked;  // "adsBlockedStat"
    const char* scripts_shown;
  } kCases[] = {
      {"5", "7", "3", "12", "3"},
      {nullptr, "7", nullptr, "7", "0"},
      {"x", "7", "-1", "7", "0"},
      {"18446744073709551615", "1", "18446744073709551615",
       "18446744073709551615", "18446744073709551615"},
      {"18446744073709551610", "18446744073709551610", "0",
       "18446744073709551615", "0"},
  };
  for (const auto& c : kCases) {
    // The counts are written as raw text and not through SetUint64(), since that is the only way
    // to store values that do not parse. The preferences carry over from row to row, so a null
    // text must clear the old one.
    for (auto [pref, text] : {std::pair{kAdsBlocked, c.ads},
                              std::pair{kTrackersBlocked, c.trackers},
                              std::pair{kJavascriptBlocked, c.scripts}}) {
      if (text) {
        prefs->Set(pref, base::Value(text));
      } else {
        prefs->ClearPref(pref);
      }
    }
    const base::Value::Dict stats =
        PelvaNewTabMessageHandler::GetStatsDictionary(prefs);
    // The failure message streams `trackers` without a null check, so every row has to give that
    // text.
    EXPECT_EQ(c.blocked, *stats.FindString("adsBlockedStat"))
        << (c.ads ? c.ads : "unset") << " + " << c.trackers;
    EXPECT_EQ(c.scripts_shown, *stats.FindString("javascriptBlockedStat"))
        << (c.scripts ? c.scripts : "unset");
  }
  // A count at the very top of the range must survive storage and printing without losing digits,
  // which is why the figures are passed as text and not as JSON numbers.
  prefs->SetUint64(kFingerprintingBlocked, kMax);
  prefs->SetUint64(kBandwidthSavedBytes, 1234);
  const base::Value::Dict stats =
      PelvaNewTabMessageHandler::GetStatsDictionary(prefs);
  EXPECT_EQ("18446744073709551615",
            *stats.FindString("fingerprintingBlockedStat"));
  EXPECT_EQ("1234", *stats.FindString("bandwidthSavedStat"));
  // The exact size catches an added key that the lookups above would not notice.
  EXPECT_EQ(4u, stats.size());
}

TEST_F(PelvaNewTabMessageHandlerTest, SaveOneSetting) {
  // The value's type and the key are matched together: a string is accepted for "clockFormat" and
  // a boolean for the other keys listed, and a mismatch is logged as an invalid key. Numbers and
  // null are refused as a value type, and a list without exactly two items as invalid input.
  const struct {
    const char* args;
    const char* pref;  // nullptr: nothing may be written
    const char* stored;
    const char* log;
  } kCases[] = {
      {R"(["showClock", true])", kNewTabPageShowClock, "true", nullptr},
      {R"(["showStats", false])", kNewTabPageShowStats, "false", nullptr},
      {R"(["showSearchBox", false])", kShowNTPSearchBox, "false", nullptr},
      {R"(["showBackgroundImage", false])", kNewTabPageShowBackgroundImage,
       "false", nullptr},
      {R"(["searchSuggestionsEnabled", false])", prefs::kSearchSuggestEnabled,
       "false", nullptr},
      {R"(["promptEnableSearchSuggestions", false])",
       kPromptEnableSearchSuggestions, "false", nullptr},
      {R"(["clockFormat", "h24"])", kNewTabPageClockFormat, "\"h24\"", nullptr},
      {R"(["clockFormat", true])", nullptr, nullptr, "Invalid setting key"},
      {R"(["showClock", "yes"])", nullptr, nullptr, "Invalid setting key"},
      {R"(["ShowClock", true])", nullptr, nullptr, "Invalid setting key"},
      {R"(["showClock", 1])", nullptr, nullptr, "Invalid value type"},
      {R"(["clockFormat", null])", nullptr, nullptr, "Invalid value type"},
      {R"(["showClock", true, 1])", nullptr, nullptr, "Invalid input"},
      {R"(["showClock"])", nullptr, nullptr, "Invalid input"},
      {R"([3, true])", nullptr, nullptr, "Invalid setting key"},
  };
  for (const auto& c : kCases) {
    // The snapshot is taken anew in each round, because accepted rows leave their values in the
    // store. A refused row must leave the whole store equal to it, not just the setting it named.
    const base::Value::Dict before =
        profile_->GetTestingPrefService()->user_prefs_store()->values().Clone();
    base::test::ScopedLogCapture log;
    // Nothing is returned even for accepted settings: saving sends no reply and does not itself
    // allow script, so the change is not pushed either.
    EXPECT_TRUE(page_->Send(kSaveNewTabPagePrefMessage, c.args).empty())
        << c.args;
    if (c.pref) {
      std::string json;
      // The user value is read, not the effective one, so a setting saved with the value it has by
      // default, such as search suggestions set to false, must still be stored.
      ASSERT_TRUE(
          base::JSONWriter::Write(*prefs()->GetUserPrefValue(c.pref), &json));
      EXPECT_EQ(c.stored, json) << c.args;
      EXPECT_TRUE(log.entries().empty()) << c.args;
    } else {
      EXPECT_EQ(before,
                profile_->GetTestingPrefService()->user_prefs_store()->values())
          << c.args;
      EXPECT_TRUE(log.Contains(c.log)) << c.args;
    }
  }
}

TEST_F(PelvaNewTabMessageHandlerTest, ChangesPushedWhileScriptIsAllowed) {
  // Before any reading message the page may not run script: no events.
  prefs()->SetUint64(kAdsBlocked, 1);
  EXPECT_TRUE(page_->Calls().empty());

  // The reply is discarded; the request is sent because it allows script and so starts the events.
  page_->Send(kGetNewTabPageStatsMessage, R"(["s"])");
  // Each write pushes its own event with the totals of that moment: first 5 + 0 = 5 blocked, then
  // 5 + 7 = 12.
  prefs()->SetUint64(kAdsBlocked, 5);
  prefs()->SetUint64(kTrackersBlocked, 7);
  EXPECT_EQ(
      page_->Calls(),
      (std::vector<std::string>{
          Event(
              "stats-updated",
              R"({"adsBlockedStat":"5","bandwidthSavedStat":"0",)"
              R"("fingerprintingBlockedStat":"0","javascriptBlockedStat":"0"})"),
          Event(
              "stats-updated",
              R"({"adsBlockedStat":"12","bandwidthSavedStat":"0",)"
              R"("fingerprintingBlockedStat":"0","javascriptBlockedStat":"0"})")}));

  // Upgrades refresh the figures they are not part of; bandwidth alone does
  // not.
  prefs()->SetUint64(kHttpsUpgrades, 9);
  EXPECT_EQ(1u, page_->Calls().size());
  prefs()->SetUint64(kBandwidthSavedBytes, 100);
  EXPECT_TRUE(page_->Calls().empty());

  // A saved setting comes back as the page's preferences.
  const std::vector<std::string> calls =
      page_->Send(kSaveNewTabPagePrefMessage, R"(["showClock", true])");
  ASSERT_EQ(1u, calls.size());
  EXPECT_EQ(0u, calls[0].find("cr.webUIListenerCallback[\"preferences-changed"))
      << calls[0];
  EXPECT_NE(std::string::npos, calls[0].find(R"("showClock":true)"));

  // The regular profile's page does not follow the alternate engine.
  prefs()->SetBoolean(kUseAlternatePrivateSearchEngine, true);
  EXPECT_TRUE(page_->Calls().empty());

  // Once script is disallowed nothing is pushed until the next read.
  page_->web_ui().DisallowJavascriptOnAllHandlers();
  prefs()->SetUint64(kAdsBlocked, 6);
  prefs()->SetBoolean(kNewTabPageShowStats, false);
  EXPECT_TRUE(page_->Calls().empty());
  // Reading the settings is enough to restart the statistics events as well, since script is
  // allowed for the handler as a whole. The count of one shows that the writes made in between are
  // not delivered late and that no event comes twice.
  page_->Send(kGetNewTabPagePreferencesMessage, R"(["p"])");
  prefs()->SetUint64(kAdsBlocked, 8);
  EXPECT_EQ(1u, page_->Calls().size());
}

TEST_F(PelvaNewTabMessageHandlerTest, AlternateEngineFollowedInPrivatePages) {
  Profile* incognito =
      profile_->GetPrimaryOTRProfile(/*create_if_needed=*/true);
  TestingProfile::Builder guest_builder;
  guest_builder.SetProfileType(profile_metrics::BrowserProfileType::kGuest);
  std::unique_ptr<TestingProfile> guest = guest_builder.Build();
  // The cast gives both list elements the type Profile*, without which the loop's list type could
  // not be deduced. Each page lives for one round and is gone before the guest profile is
  // destroyed.
  for (Profile* profile : {incognito, static_cast<Profile*>(guest.get())}) {
    NewTabPage page(profile);
    page.Send(kGetNewTabPagePrivatePropertiesMessage, R"(["p"])");
    profile->GetPrefs()->SetBoolean(kUseAlternatePrivateSearchEngine, true);
    EXPECT_EQ(page.Calls(),
              std::vector<std::string>{
                  Event("private-tab-data-updated",
                        R"({"showAlternativePrivateSearchEngineToggle":false,)"
                        R"("useAlternativePrivateSearchEngine":true})")});
  }
}

}  // namespace
