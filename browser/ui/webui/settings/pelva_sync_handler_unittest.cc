// The settings page's sync section over the chain's real sync service, as
// the browser builds it for each profile, against the loopback sync server,
// on a clock that stands still.

#include "browser/ui/webui/settings/pelva_sync_handler.h"

#include <cstring>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/base64.h"
#include "base/command_line.h"
#include "base/json/json_reader.h"
#include "base/logging.h"
#include "base/run_loop.h"
#include "base/strings/string_number_conversions.h"
#include "base/strings/string_split.h"
#include "base/strings/string_util.h"
#include "base/strings/utf_string_conversions.h"
#include "base/task/sequenced_task_runner.h"
#include "base/test/scoped_log_capture.h"
#include "base/test/task_environment.h"
#include "base/time/time_override.h"
#include "browser/test/browser_process_fixture.h"
#include "browser/ui/views/test/scoped_shipped_strings.h"
#include "browser/ui/webui/settings/test/qr_code_reader.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/sync/sync_service_factory.h"
#include "components/pelva_sync/internal/bip39.h"
#include "components/pelva_sync/pref_names.h"
#include "components/pelva_sync/time_limited_words.h"
#include "components/prefs/pref_service.h"
#include "components/static_redirect_helper/pelva_service_key_helper.h"
#include "components/sync/base/command_line_switches.h"
#include "components/sync/service/pelva_sync_service_impl.h"
#include "components/sync/service/sync_user_settings.h"
#include "components/sync/test/pelva_sync_test_server.h"
#include "content/public/browser/web_contents.h"
#include "content/public/browser/web_ui.h"
#include "ui/base/l10n/l10n_util.h"

namespace {

using pelva_sync::TimeLimitedWords;

// A valid mnemonic of 32 bytes of 0x7f.
constexpr char kPureWords[] =
    "legal winner thank year wave sausage worth useful legal winner thank "
    "year wave sausage worth useful legal winner thank year wave sausage "
    "worth title";
// The hex digits are upper case because the QR test compares this string exactly with the
// "sync_code_hex" it reads back.
constexpr char kSeedHex[] =
    "7F7F7F7F7F7F7F7F7F7F7F7F7F7F7F7F7F7F7F7F7F7F7F7F7F7F7F7F7F7F7F7F";
// The same words with a wrong last word (checksum).
constexpr char kBadChecksum[] =
    "legal winner thank year wave sausage worth useful legal winner thank "
    "year wave sausage worth useful legal winner thank year wave sausage "
    "worth year";

// Well after bare 24-word codes were retired.
base::Time g_now;
// Reads a global because clock_ is given the address of a plain function. clock_ is built before
// SetUp runs, so the time is only meaningful once SetUp has set g_now.
base::Time FakeNow() {
  return g_now;
}

// The result is dereferenced unchecked, so the words and the day must be ones GenerateForDate
// accepts; a null time or empty words do not belong here.
std::string CodeOfDay(const std::string& pure_words, base::Time day) {
  return *TimeLimitedWords::GenerateForDate(pure_words, day);
}

std::string Text(int message_id) {
  return base::UTF16ToUTF8(l10n_util::GetStringUTF16(message_id));
}

// Empty pieces are dropped, so doubled or trailing spaces do not add to the word count that tests
// compare with 25.
std::vector<std::string> Words(const std::string& text) {
  return base::SplitString(text, " ", base::TRIM_WHITESPACE,
                           base::SPLIT_WANT_NONEMPTY);
}

// The first `count` words of `text`.
std::string FirstWords(const std::string& text, size_t count) {
  std::vector<std::string> words = Words(text);
  // Without the min, a short text would be padded with empty words and the join would end in
  // spaces. With a count of 23, kPureWords loses only its last word, "title".
  words.resize(std::min(count, words.size()));
  return base::JoinString(words, " ");
}

// One settings page of a profile, with what it was sent.
class SettingsPage {
 public:
  explicit SettingsPage(Profile* profile)
      : contents_(content::WebContents::Create(
            content::WebContents::CreateParams(profile))),
        web_ui_(contents_.get()) {
    // The raw pointer is taken before the move, since web_ui_ owns the handler from then on.
    auto handler = std::make_unique<PelvaSyncHandler>();
    handler_ = handler.get();
    web_ui_.AddMessageHandler(std::move(handler));
  }

  PelvaSyncHandler* handler() { return handler_; }
  content::WebUI& web_ui() { return web_ui_; }

  // Sends a request; its callback id is returned.
  std::string Send(const char* message, base::Value::List args = {}) {
    // Ids run "cb1", "cb2" and so on within one page, so each answer can be matched to its
    // request. The id goes in front of the caller's arguments: a first request with "some-guid" is
    // sent as ["cb1", "some-guid"]. The answer may already be waiting when this returns.
    const std::string id = "cb" + base::NumberToString(++last_id_);
    base::Value::List request;
    request.Append(id);
    for (base::Value& arg : args) {
      request.Append(std::move(arg));
    }
    web_ui_.ProcessWebUIMessage(message, request);
    return id;
  }

  // The answer to `id` once it came: success flag and value.
  std::optional<std::pair<bool, base::Value>> TakeAnswer(
      const std::string& id) {
    // Calls that do not match stay in calls_, so answers may be taken in any order and events are
    // left for TakeEvents.
    Collect();
    for (auto it = calls_.begin(); it != calls_.end(); ++it) {
      // A response carries the id, the success flag and the value, in that order. The type is
      // checked first because GetString needs a string.
      if (it->function == "cr.webUIResponse" && it->args[0].is_string() &&
          it->args[0].GetString() == id) {
        // Copied out before the erase, which destroys the call and invalidates the iterator;
        // returning at once keeps the loop from using it again.
        std::pair<bool, base::Value> answer(it->args[1].GetBool(),
                                            it->args[2].Clone());
        calls_.erase(it);
        return answer;
      }
    }
    return std::nullopt;
  }

  // The payloads of the listener events `event`, oldest first, taken.
  std::vector<base::Value> TakeEvents(const char* event) {
    Collect();
    std::vector<base::Value> payloads;
    // The predicate does two jobs: it copies the payload, argument 1 after the event name, and
    // marks the call for removal. Answers and other events stay queued.
    std::erase_if(calls_, [&](content::WebUI::JavascriptCall& call) {
      if (call.function != "cr.webUIListenerCallback" ||
          !call.args[0].is_string() || call.args[0].GetString() != event) {
        return false;
      }
      payloads.push_back(call.args[1].Clone());
      return true;
    });
    return payloads;
  }

  // Counts whatever has not been taken since the page was opened, not just what the last message
  // caused.
  bool NothingSent() {
    Collect();
    return calls_.empty();
  }

 private:
  // Moves new calls behind those already held, which keeps them in the order they were sent. Each
  // reader calls this first, otherwise it would miss calls still held by web_ui_.
  void Collect() {
    for (auto& call : web_ui_.TakeJavascriptCalls()) {
      calls_.push_back(std::move(call));
    }
  }

  // Declared before web_ui_, which is built with a pointer to it; the reverse order of destruction
  // then lets web_ui_ and its handler go first.
  std::unique_ptr<content::WebContents> contents_;
  content::WebUI web_ui_;
  // Not owned; valid as long as web_ui_ lives.
  PelvaSyncHandler* handler_ = nullptr;
  std::vector<content::WebUI::JavascriptCall> calls_;
  int last_id_ = 0;
};

class PelvaSyncHandlerTest : public testing::Test {
 protected:
  void SetUp() override {
    // Being 400 days past the retirement keeps the failures apart: a code dated two days back is
    // still 398 days past it, so it fails for its age and not for its form.
    g_now = TimeLimitedWords::GetWordsV1RetirementTime() + base::Days(400) +
            base::Hours(3);
    strings_.emplace();
    // If the texts did not load, both sides of the later text comparisons could be empty and
    // match, so the test stops here instead.
    ASSERT_FALSE(Text(IDS_PELVA_SYNC_CODE_EXPIRED).empty())
        << TESSAL_FRAMEWORK_DIR;
    // Verbose lines too: none may hold a secret.
    logging::SetVlogLevel(3);
    // The server must run before its address can be read, and the switch must be set before any
    // profile's sync service is built, or that service would not use the loopback server.
    ASSERT_TRUE(server_.Start());
    base::CommandLine::ForCurrentProcess()->AppendSwitchASCII(
        syncer::kSyncServiceURL, server_.sync_url().spec());
    // An ASSERT inside the fixture's SetUp only leaves that function; this wrapper makes the
    // failure end this SetUp as well.
    ASSERT_NO_FATAL_FAILURE(browser_process_.SetUp());
    // The three-word prefix also catches a line that holds only the start of the phrase. Tests add
    // the codes they generate themselves.
    secrets_ = {kPureWords, kSeedHex, "legal winner thank"};
  }

  void TearDown() override {
    // The pages go first, while the profiles their handlers point to still exist.
    pages_.clear();
    base::CommandLine* command_line = base::CommandLine::ForCurrentProcess();
    // The command line belongs to the whole process, so switches left on it would carry over into
    // the next test.
    command_line->RemoveSwitch(syncer::kDisableSync);
    command_line->RemoveSwitch(syncer::kSyncServiceURL);
    browser_process_.TearDown();
    logging::SetVlogLevel(0);
    // Searched after the browser is torn down, so that lines logged during shutdown are covered
    // too.
    for (const auto& entry : log_.entries()) {
      EXPECT_EQ(entry.message.find("data:image"), std::string::npos);
      for (const std::string& secret : secrets_) {
        // A failure names the file and line of the log call and does not print the secret itself.
        EXPECT_EQ(entry.message.find(secret), std::string::npos)
            << "a log line holds a secret: " << entry.file << ":"
            << entry.line;
      }
    }
  }

  // A profile whose sync service is ready to take or make a chain; none
  // with `without_sync`.
  Profile* AddProfile(const std::string& name, bool without_sync = false) {
    base::CommandLine* command_line = base::CommandLine::ForCurrentProcess();
    // The switch is set only around the creation of a profile that must lack sync, so one test can
    // mix both kinds.
    command_line->RemoveSwitch(syncer::kDisableSync);
    if (without_sync) {
      command_line->AppendSwitch(syncer::kDisableSync);
    }
    Profile* profile = browser_process_.GetProfile(name);
    if (without_sync) {
      // Asked now, while the switch holds.
      EXPECT_EQ(SyncServiceFactory::GetForProfile(profile), nullptr);
    } else {
      // The service exists at once, but its encryptor arrives later through tasks; a request sent
      // before that would meet a service that is not ready.
      RunUntil([&] { return ChainService(profile)->encryptor() != nullptr; });
    }
    command_line->RemoveSwitch(syncer::kDisableSync);
    return profile;
  }
  // The page stays owned by pages_. Because the vector holds pointers, opening another page does
  // not move this one; the result is valid until its entry is removed or TearDown clears the list.
  SettingsPage* OpenPage(Profile* profile) {
    pages_.push_back(std::make_unique<SettingsPage>(profile));
    return pages_.back().get();
  }
  // The cast is unchecked and relies on the factory building this class for each profile. For a
  // profile without sync the result is null.
  static syncer::PelvaSyncServiceImpl* ChainService(Profile* profile) {
    return static_cast<syncer::PelvaSyncServiceImpl*>(
        SyncServiceFactory::GetForProfile(profile));
  }

  // Runs the UI thread in short turns until `done` holds: answers from the
  // sync sequences and the server arrive as its tasks.
  void RunUntil(const std::function<bool()>& done) {
    // Only the wall clock is overridden, so the ticks still advance and the 60 seconds can really
    // run out.
    const base::TimeTicks deadline = base::TimeTicks::Now() + base::Seconds(60);
    while (!done()) {
      // This ASSERT leaves only RunUntil. The caller goes on with the condition unmet, so it must
      // cope with that, as Request does.
      ASSERT_LT(base::TimeTicks::Now(), deadline) << "gave up waiting";
      base::RunLoop loop;
      // The delayed quit gives other tasks about 5 ms to run before the condition is looked at
      // again. A condition that already holds costs no turn at all.
      base::SequencedTaskRunner::GetCurrentDefault()->PostDelayedTask(
          FROM_HERE, loop.QuitClosure(), base::Milliseconds(5));
      loop.Run();
    }
  }

  // Sends the request and waits for its answer.
  std::pair<bool, base::Value> Request(SettingsPage* page,
                                       const char* message,
                                       base::Value::List args = {}) {
    const std::string id = page->Send(message, std::move(args));
    std::optional<std::pair<bool, base::Value>> answer;
    // The condition has a side effect: it takes the answer off the page and keeps it in `answer`,
    // so it succeeds only once per id.
    RunUntil([&] { return (answer = page->TakeAnswer(id)).has_value(); });
    return answer ? std::move(*answer)
                  : std::pair<bool, base::Value>(false, base::Value("none"));
  }

  // The devices of `account` that the server holds and that are not deleted.
  size_t ServerDevices(const std::string& account) {
    size_t devices = 0;
    for (const auto& entity : server_.entities(account)) {
      // A removed device remains as an entity marked deleted, so a removal shows as 2 falling to
      // 1. Whatever else entities() returns undeleted counts too.
      devices += !entity.deleted();
    }
    return devices;
  }

  base::Value::List DeviceList(SettingsPage* page) {
    // More than a read: building the list allows script calls, and from then on the page is also
    // sent "device-info-changed".
    auto [success, list] = Request(page, kSyncGetDeviceListMessage);
    EXPECT_TRUE(success);
    // Anything but a list becomes an empty one, so callers that poll for a size can go on.
    return list.is_list() ? list.GetList().Clone() : base::Value::List();
  }

  // First among the members, so it is built before and destroyed after everything that may ask for
  // the time. The null second argument leaves the ticks real, which RunUntil depends on.
  base::subtle::ScopedTimeClockOverrides clock_{&FakeNow, nullptr};
  base::test::TaskEnvironment task_environment_;
  // Takes the address of task_environment_, which therefore has to be declared above it.
  pelva::test::BrowserProcessFixture browser_process_{&task_environment_};
  base::test::ScopedLogCapture log_;
  std::optional<ScopedShippedStrings> strings_;
  syncer::PelvaSyncTestServer server_{GetPelvaServiceKey()};
  std::vector<std::unique_ptr<SettingsPage>> pages_;
  // Strings that no captured log line may contain; a test that generates a code appends it here as
  // soon as it has it.
  std::vector<std::string> secrets_;
};

TEST_F(PelvaSyncHandlerTest, CodesThatDoNotValidateNeverReachTheService) {
  const std::string twenty_three = FirstWords(kPureWords, 23);
  // Each code breaks one rule. BadChecksum swaps only the first 24 words and keeps the valid day
  // word, so the checksum alone is at fault. Results 1 and 5 share one text, so only the log tells
  // them apart.
  const struct {
    const char* name;
    std::string code;
    int text_id;
    std::string log;
  } kCases[] = {
      {"Empty", "", IDS_PELVA_SYNC_CODE_EMPTY,
       "No sync code parameter provided!"},
      {"BadChecksum",
       CodeOfDay(kPureWords, g_now).replace(0, strlen(kPureWords),
                                            kBadChecksum),
       IDS_PELVA_SYNC_CODE_WRONG, "validation_result=1 "},
      {"PureWordsAfterTheCutOff", kPureWords,
       IDS_PELVA_SYNC_CODE_NO_LONGER_ACCEPTED, "validation_result=2 "},
      {"TwoDaysOld", CodeOfDay(kPureWords, g_now - base::Days(2)),
       IDS_PELVA_SYNC_CODE_EXPIRED, "validation_result=3 "},
      {"TwoDaysAhead", CodeOfDay(kPureWords, g_now + base::Days(2)),
       IDS_PELVA_SYNC_CODE_FROM_FUTURE, "validation_result=4 "},
      {"TwentyThreeWords", twenty_three, IDS_PELVA_SYNC_CODE_WRONG,
       "validation_result=5 "},
  };
  Profile* profile = AddProfile("Default");
  SettingsPage* page = OpenPage(profile);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Makes sure the expected line comes from this case and not from an earlier one.
    log_.Clear();
    auto [success, value] = Request(page, kSyncSetupSetSyncCodeMessage,
                                    base::Value::List().Append(c.code));
    EXPECT_FALSE(success);
    EXPECT_EQ(value, base::Value(Text(c.text_id)));
    // An empty code is turned away before validation and has a log line of its own. The others log
    // the number and then the text, joined by the space that ends each `log` piece.
    const std::string expected_log =
        c.text_id == IDS_PELVA_SYNC_CODE_EMPTY
            ? c.log
            : "Could not validate a sync code, " + c.log + Text(c.text_id);
    EXPECT_TRUE(log_.Contains(expected_log, logging::LOGGING_ERROR))
        << expected_log;
  }
  // A refused code must leave no trace: no stored seed, setup not marked complete and no request
  // to the server.
  EXPECT_FALSE(profile->GetPrefs()->HasPrefPath(pelva_sync::prefs::kSyncV2Seed));
  EXPECT_FALSE(profile->GetPrefs()->GetBoolean(
      syncer::kSyncInitialSyncFeatureSetupComplete));
  EXPECT_TRUE(server_.requests().empty());
}

TEST_F(PelvaSyncHandlerTest, WithoutSyncEachMessageAnswersAsTheSectionExpects) {
  SettingsPage* page = OpenPage(AddProfile("NoSync", /*without_sync=*/true));
  // The failures differ in kind. The dated code is rejected with a null value, while the pure code
  // resolves with an empty string; removing a device resolves with false, and a reset resolves
  // with true although there is no chain.
  const struct {
    const char* message;
    base::Value::List args;
    bool success;
    base::Value value;
  } kCases[] = {
      {kSyncSetupSetSyncCodeMessage,
       base::Value::List().Append(CodeOfDay(kPureWords, g_now)), false,
       base::Value(Text(IDS_PELVA_SYNC_CODE_SET_FAILED))},
      {kSyncSetupGetSyncCodeMessage, {}, false, base::Value()},
      {kSyncSetupGetPureSyncCodeMessage, {}, true, base::Value("")},
      {kSyncGetDeviceListMessage, {}, true, base::Value(base::Value::List())},
      {kSyncSetupResetMessage, {}, true, base::Value(true)},
      {kSyncDeleteDeviceMessage, base::Value::List().Append("guid"), true,
       base::Value(false)},
      {kSyncPermanentlyDeleteAccountMessage, {}, false,
       base::Value(Text(IDS_PELVA_SYNC_ACCOUNT_DELETE_FAILED))},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.message);
    // The rows are const and a list cannot be copied implicitly, hence the explicit clone.
    auto [success, value] = Request(page, c.message, c.args.Clone());
    EXPECT_EQ(success, c.success);
    EXPECT_EQ(value, c.value);
  }
  EXPECT_TRUE(log_.Contains("Cannot get sync_service", logging::LOGGING_ERROR));
  // With no service there are no words to date, so generating the dated code fails on empty input.
  EXPECT_TRUE(log_.Contains(
      "Failed to generate time limited sync code, Input pure words are empty",
      logging::LOGGING_ERROR));
}

TEST_F(PelvaSyncHandlerTest, AFreshProfileGetsTodaysCodeAndStoresNothing) {
  Profile* profile = AddProfile("Default");
  SettingsPage* page = OpenPage(profile);
  auto [success, code] = Request(page, kSyncSetupGetSyncCodeMessage);
  ASSERT_TRUE(success);
  secrets_.push_back(code.GetString());
  const std::vector<std::string> words = Words(code.GetString());
  // 24 words for the seed and one for the day.
  ASSERT_EQ(words.size(), 25u);
  const std::string pure = FirstWords(code.GetString(), 24);
  secrets_.push_back(pure);
  // The same words and day give the same code, so rebuilding it from the first 24 words proves
  // that the last word stands for today.
  EXPECT_EQ(code.GetString(), CodeOfDay(pure, g_now));
  EXPECT_TRUE(
      TimeLimitedWords::Parse(code.GetString(),
                              TimeLimitedWords::DateCheck::kEnforce)
          .has_value());
  // Asking for a code only shows one; the seed is stored when a code is set.
  EXPECT_FALSE(profile->GetPrefs()->HasPrefPath(pelva_sync::prefs::kSyncV2Seed));
}

TEST_F(PelvaSyncHandlerTest, TheQrCodeReadsBackAsTheSeedForHalfAnHour) {
  SettingsPage* page = OpenPage(AddProfile("Default"));
  auto [success, url] =
      Request(page, kSyncGetQRCodeMessage,
              base::Value::List().Append(CodeOfDay(kPureWords, g_now)));
  ASSERT_TRUE(success);
  ASSERT_TRUE(url.is_string());
  ASSERT_TRUE(base::StartsWith(url.GetString(), kQrCodeDataUrlPrefix));
  // Only what follows the prefix is base64; decoding the whole address would fail.
  std::optional<std::vector<uint8_t>> png = base::Base64Decode(
      std::string_view(url.GetString()).substr(strlen(kQrCodeDataUrlPrefix)));
  ASSERT_TRUE(png);
  char text[512];
  // The reader returns the number of characters it wrote, and 0 when it could read nothing. The
  // text is then used by that length.
  const size_t size = ReadQrCodeFromPng(png->data(), png->size(), text,
                                        sizeof(text));
  ASSERT_GT(size, 0u);
  std::optional<base::Value> json =
      base::JSONReader::Read(std::string_view(text, size));
  ASSERT_TRUE(json && json->is_dict()) << std::string_view(text, size);
  EXPECT_EQ(*json->GetDict().FindString("version"), "2");
  // The QR code carries the seed without the day word; its limit in time is "not_after" instead.
  EXPECT_EQ(*json->GetDict().FindString("sync_code_hex"), kSeedHex);
  // The limit is a decimal string of seconds since the Unix epoch, 1800 seconds from now. An exact
  // comparison works only because the clock stands still.
  EXPECT_EQ(*json->GetDict().FindString("not_after"),
            base::NumberToString(
                (g_now + base::Seconds(1800) - base::Time::UnixEpoch())
                    .InSeconds()));
  EXPECT_TRUE(log_.Contains(
      "QR code data url made, " + base::NumberToString(url.GetString().size()) +
      " characters"));

  auto [rejected, reason] = Request(page, kSyncGetQRCodeMessage,
                                    base::Value::List().Append("no code here"));
  EXPECT_FALSE(rejected);
  EXPECT_EQ(reason, base::Value(kInvalidSyncCodeText));

  // From here on this page's generator fails every time, so this has to follow the check of the
  // real image.
  page->handler()->set_qr_code_generator_for_testing(base::BindRepeating(
      [](base::span<const uint8_t>)
          -> base::expected<SkBitmap, qr_code_generator::Error> {
        return base::unexpected(qr_code_generator::Error::kInputTooLong);
      }));
  auto [resolved, no_image] =
      Request(page, kSyncGetQRCodeMessage,
              base::Value::List().Append(CodeOfDay(kPureWords, g_now)));
  // A valid code whose image cannot be drawn resolves with false, whereas a bad code is rejected
  // with a text.
  EXPECT_TRUE(resolved);
  EXPECT_EQ(no_image, base::Value(false));
  EXPECT_TRUE(log_.Contains("QR code generator failure: 1"));
}

TEST_F(PelvaSyncHandlerTest, DeletingOutsideAnActiveSyncDeletesNothing) {
  SettingsPage* page = OpenPage(AddProfile("Default"));
  // No chain was joined, so sync is not active. The request still resolves with true, which means
  // that the answer alone does not show that a device was removed.
  auto [success, value] = Request(page, kSyncDeleteDeviceMessage,
                                  base::Value::List().Append("some-guid"));
  EXPECT_TRUE(success);
  EXPECT_EQ(value, base::Value(true));
  auto [empty_success, empty_value] =
      Request(page, kSyncDeleteDeviceMessage, base::Value::List().Append(""));
  // An empty id is rejected, unlike an unknown one.
  EXPECT_FALSE(empty_success);
  EXPECT_EQ(empty_value, base::Value(false));
  EXPECT_TRUE(log_.Contains("No device id to remove!", logging::LOGGING_ERROR));
  // Lets work already posted to this thread run, so that a request it would start is not
  // overlooked.
  base::RunLoop().RunUntilIdle();
  EXPECT_TRUE(server_.requests().empty());
}

TEST_F(PelvaSyncHandlerTest, MalformedMessagesDoNothing) {
  Profile* profile = AddProfile("Default");
  SettingsPage* page = OpenPage(profile);
  // The rows leave out the id, give one that is not a string, leave out or add an argument, or
  // give one of the wrong type. Their lists are complete messages, id included.
  const struct {
    const char* message;
    base::Value::List args;
  } kCases[] = {
      {kSyncGetDeviceListMessage, base::Value::List()},
      {kSyncGetDeviceListMessage, base::Value::List().Append(1)},
      {kSyncGetDeviceListMessage, base::Value::List().Append("cb").Append(1)},
      {kSyncSetupSetSyncCodeMessage, base::Value::List().Append("cb")},
      {kSyncSetupSetSyncCodeMessage,
       base::Value::List().Append("cb").Append(1)},
      {kSyncSetupSetSyncCodeMessage,
       base::Value::List().Append(1).Append(kPureWords)},
      {kSyncSetupGetSyncCodeMessage, base::Value::List()},
      {kSyncSetupGetPureSyncCodeMessage,
       base::Value::List().Append("cb").Append("x")},
      {kSyncGetQRCodeMessage, base::Value::List().Append("cb")},
      {kSyncGetQRCodeMessage, base::Value::List().Append("cb").Append(true)},
      {kSyncSetupResetMessage, base::Value::List().Append(base::Value())},
      {kSyncDeleteDeviceMessage, base::Value::List().Append("cb")},
      {kSyncDeleteDeviceMessage,
       base::Value::List().Append("cb").Append(base::Value::List())},
      {kSyncPermanentlyDeleteAccountMessage, base::Value::List()},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.message);
    // Bypasses Send, which would put a valid id in front and so repair the message.
    page->web_ui().ProcessWebUIMessage(c.message, c.args);
    base::RunLoop().RunUntilIdle();
    EXPECT_TRUE(page->NothingSent());
  }
  EXPECT_FALSE(profile->GetPrefs()->HasPrefPath(pelva_sync::prefs::kSyncV2Seed));
}

TEST_F(PelvaSyncHandlerTest, TwoProfilesJoinListAndRemoveEachOther) {
  Profile* a = AddProfile("A");
  Profile* b = AddProfile("B");
  SettingsPage* page_a = OpenPage(a);
  SettingsPage* page_b = OpenPage(b);

  auto [made, code] = Request(page_a, kSyncSetupGetSyncCodeMessage);
  ASSERT_TRUE(made);
  secrets_.push_back(code.GetString());
  secrets_.push_back(FirstWords(code.GetString(), 3));
  // A has to set the code it was just given, because asking for one does not make it a member of
  // the chain.
  auto [a_joined, a_answer] = Request(
      page_a, kSyncSetupSetSyncCodeMessage,
      base::Value::List().Append(code.GetString()));
  ASSERT_TRUE(a_joined) << a_answer;
  EXPECT_TRUE(a->GetPrefs()->GetBoolean(
      syncer::kSyncInitialSyncFeatureSetupComplete));
  // Waits until A is syncing before B joins, so B enters a chain that is already in use.
  RunUntil([&] {
    return ChainService(a)->GetTransportState() ==
           syncer::SyncServiceImpl::TransportState::ACTIVE;
  });
  auto [b_joined, b_answer] = Request(
      page_b, kSyncSetupSetSyncCodeMessage,
      base::Value::List().Append(code.GetString()));
  ASSERT_TRUE(b_joined) << b_answer;

  // Both lists come to hold both devices once each asked the server again;
  // each marks only itself current.
  const std::string account = server_.requests().front().account;
  // Refreshing before the server holds both entries could fetch a list that still lacks one of
  // them.
  RunUntil([&] { return ServerDevices(account) == 2; });
  ChainService(a)->TriggerRefresh();
  ChainService(b)->TriggerRefresh();
  std::string guid_b;
  for (SettingsPage* page : {page_a, page_b}) {
    base::Value::List devices;
    // Each turn sends a new request and keeps its list, so `devices` is the list of two when the
    // wait ends.
    RunUntil([&] { return (devices = DeviceList(page)).size() == 2; });
    int current = 0;
    for (const base::Value& device : devices) {
      const base::Value::Dict& entry = device.GetDict();
      const bool is_current = *entry.FindBool("isCurrentDevice");
      current += is_current;
      // A device leaves by resetting its own page, so the flag is the opposite of
      // "isCurrentDevice": only the other device's entry has it set.
      EXPECT_EQ(*entry.FindBool("supportsSelfDelete"), !is_current);
      EXPECT_FALSE(entry.FindString("guid")->empty());
      // In A's list the entry that is not current is B, which gives the id to remove below.
      if (page == page_a && !is_current) {
        guid_b = *entry.FindString("guid");
      }
    }
    EXPECT_EQ(current, 1);
  }
  ASSERT_FALSE(guid_b.empty());

  // The result is dropped on purpose. Lists sent before the removal might lack B because they
  // predate its entry, and would end the wait below too early.
  page_b->TakeEvents(kDeviceInfoChangedEvent);
  auto [removed, removed_answer] = Request(
      page_a, kSyncDeleteDeviceMessage, base::Value::List().Append(guid_b));
  EXPECT_TRUE(removed);
  EXPECT_EQ(removed_answer, base::Value(true));
  // B learns from the server that it left, and its page follows.
  RunUntil([&] { return ServerDevices(account) == 1; });
  ChainService(b)->TriggerRefresh();
  // One event whose list lacks B is enough, and an empty list counts. TakeEvents removes what it
  // returns, so each event is examined once.
  RunUntil([&] {
    for (const base::Value& devices :
         page_b->TakeEvents(kDeviceInfoChangedEvent)) {
      bool lists_b = false;
      for (const base::Value& device : devices.GetList()) {
        lists_b |= *device.GetDict().FindString("guid") == guid_b;
      }
      if (!lists_b) {
        return true;
      }
    }
    return false;
  });
  // Only A itself is left in its own list.
  RunUntil([&] { return DeviceList(page_a).size() == 1; });

  auto [deleted, deleted_answer] =
      Request(page_a, kSyncPermanentlyDeleteAccountMessage);
  EXPECT_TRUE(deleted) << deleted_answer;
  EXPECT_EQ(deleted_answer, base::Value(true));
}

TEST_F(PelvaSyncHandlerTest, APageClosedWhileJoiningHearsNothing) {
  Profile* a = AddProfile("A");
  SettingsPage* page_a = OpenPage(a);
  auto [made, code] = Request(page_a, kSyncSetupGetSyncCodeMessage);
  ASSERT_TRUE(made);
  secrets_.push_back(code.GetString());
  secrets_.push_back(FirstWords(code.GetString(), 3));
  auto [joined, join_answer] =
      Request(page_a, kSyncSetupSetSyncCodeMessage,
              base::Value::List().Append(code.GetString()));
  ASSERT_TRUE(joined) << join_answer;

  // The answer comes once B is in the chain, to a handler that is gone.
  Profile* b = AddProfile("B");
  SettingsPage* page_b = OpenPage(b);
  // Send and not Request, because the answer must still be outstanding when the page goes away.
  page_b->Send(kSyncSetupSetSyncCodeMessage,
               base::Value::List().Append(code.GetString()));
  // No task has run since the message was sent, so this shows that the seed is stored during the
  // call itself.
  ASSERT_FALSE(
      b->GetPrefs()->GetString(pelva_sync::prefs::kSyncV2Seed).empty());
  // Destroys B's page, the last one opened, together with its handler; page_b must not be used
  // after this.
  pages_.pop_back();
  // Keeps the tasks running until the join is through, so its result is delivered while no handler
  // is left to take it.
  RunUntil([&] {
    return ChainService(b)->GetTransportState() ==
           syncer::SyncServiceImpl::TransportState::ACTIVE;
  });
  // Closing the page does not undo the join: setup is still marked complete.
  EXPECT_TRUE(b->GetPrefs()->GetBoolean(
      syncer::kSyncInitialSyncFeatureSetupComplete));
}

}  // namespace
