/*
 * Drives AcceleratorService against in-memory preferences and checks three views of each change:
 * the service's own map, the stored dictionaries, and what listeners and observers receive.
 * Observers are called directly, while listener events cross a pipe and arrive once the task
 * environment has run. Calling Start a second time keeps the preferences, which is how the tests
 * reach the merging of new defaults with a stored assignment. The last tests feed the preference
 * reader malformed dictionaries and call the unassign overload that takes an accelerator.
 */
#include "browser/ui/commands/accelerator_service.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/json/json_reader.h"
#include "base/strings/string_number_conversions.h"
#include "base/test/scoped_log_capture.h"
#include "base/test/task_environment.h"
#include "browser/ui/commands/accelerator_parsing.h"
#include "browser/ui/commands/accelerator_prefs.h"
#include "browser/ui/commands/command_table.h"
#include "browser/ui/commands/default_accelerators.h"
#include "components/prefs/scoped_user_pref_update.h"
#include "components/prefs/testing_pref_service.h"
#include "mojo/public/cpp/bindings/receiver.h"
#include "ui/events/event_constants.h"

namespace commands {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int kBack = 33000;
constexpr int kReload = 33002;
constexpr int kStop = 33006;
constexpr int kHardReload = 33007;
constexpr int kNewTab = 34014;
constexpr int kCloseTab = 34015;
constexpr int kZoomIn = 38001;
constexpr int kMuteTab = 56041;

ui::Accelerator A(const char* text) {
  return AcceleratorFromString(text);
}

// Comparing texts instead of accelerators makes failures readable and lets one expectation serve
// both the current and the stored list.
std::vector<std::string> Texts(const std::vector<ui::Accelerator>& list) {
  std::vector<std::string> texts;
  for (const ui::Accelerator& accelerator : list) {
    texts.push_back(AcceleratorToString(accelerator));
  }
  return texts;
}

// What the windows see.
class RecordingObserver : public AcceleratorService::Observer {
 public:
  void OnAcceleratorsChanged(const CommandAccelerators& changed) override {
    calls.push_back(changed);
  }
  // AddObserver calls back at once, so calls[0] is the full list and the first real change is
  // calls[1].
  std::vector<CommandAccelerators> calls;
};

// What the settings page sees, over a pipe.
class RecordingListener : public mojom::CommandsListener {
 public:
  // May be called once per listener, since a receiver that is already bound cannot be bound again.
  mojo::PendingRemote<mojom::CommandsListener> Bind() {
    return receiver_.BindNewPipeAndPassRemote();
  }
  void OnCommandsChanged(mojom::CommandsEventPtr event) override {
    events.push_back(std::move(event));
  }
  std::vector<mojom::CommandsEventPtr> events;

 private:
  mojo::Receiver<mojom::CommandsListener> receiver_{this};
};

// The two parts that the service's constructor takes, kept together so that a test can alter one
// entry before passing them to Start.
struct Defaults {
  CommandAccelerators defaults;
  SystemManagedAccelerators system_managed;
};

// A small build's defaults: two menu key equivalents (system-managed) and
// table entries.
Defaults TestDefaults() {
  // Six commands get defaults, which is where the stored sizes of 6 below come from. kStop and
  // kHardReload get none, so tests can use them as commands that start out empty.
  Defaults d;
  d.defaults[kBack] = {A("Command+BracketLeft")};
  d.defaults[kReload] = {A("Command+KeyR")};
  d.defaults[kNewTab] = {A("Command+KeyT")};
  d.defaults[kCloseTab] = {A("Command+KeyW")};
  d.defaults[kZoomIn] = {A("Command+Equal"), A("Command+Shift+Equal")};
  d.defaults[kMuteTab] = {A("Control+KeyM")};
  d.system_managed = {A("Command+KeyT"), A("Command+KeyW")};
  return d;
}

class AcceleratorServiceTest : public testing::Test {
 protected:
  // The preferences must be registered before a service reads them, and so before the first Start.
  AcceleratorServiceTest() { RegisterAcceleratorPrefs(prefs_.registry()); }
  ~AcceleratorServiceTest() override {
    if (service_) {
      // Shutdown comes before destruction, as for any keyed service. The loop then runs so that
      // pending pipe work finishes while the task environment still exists.
      service_->Shutdown();
    }
    task_environment_.RunUntilIdle();
  }

  // Starts (or restarts, keeping the preferences) with `defaults`.
  AcceleratorService& Start(Defaults defaults = TestDefaults()) {
    // The old service is gone before the new one reads the preferences, so the two never write to
    // them together. A reference returned by an earlier Start dangles after this.
    if (service_) {
      service_->Shutdown();
      service_.reset();
      task_environment_.RunUntilIdle();
    }
    service_ = std::make_unique<AcceleratorService>(
        &prefs_, std::move(defaults.defaults),
        std::move(defaults.system_managed));
    return *service_;
  }

  std::vector<std::string> Current(int id) const {
    auto it = service_->accelerators().find(id);
    return it == service_->accelerators().end()
               ? std::vector<std::string>{"<none>"}
               : Texts(it->second);
  }

  // The stored list of `id` in `pref`, or "<none>" without a key.
  std::vector<std::string> Stored(int id,
                                  const char* pref = kAcceleratorsPref) const {
    // The dictionary's keys are decimal ids, such as "33002" for kReload. GetString requires a
    // text element, so this helper suits lists written by the service and not arbitrary stored
    // data.
    const base::Value::List* list =
        prefs_.GetDict(pref).FindList(base::NumberToString(id));
    if (!list) {
      return {"<none>"};
    }
    std::vector<std::string> texts;
    for (const base::Value& text : *list) {
      texts.push_back(text.GetString());
    }
    return texts;
  }

  // Uses CHECK because a function returning a reference cannot leave through a gtest ASSERT. The
  // result is valid as long as the event is.
  const mojom::Command& Record(const mojom::CommandsEvent& event, int id) {
    auto it = event.changed.find(id);
    CHECK(it != event.changed.end()) << "no record of " << id;
    return *it->second;
  }

  // The order of these members matters. Pipes need the task environment, so it is made first; the
  // service points at the preferences, so it is declared after them and destroyed before them.
  base::test::TaskEnvironment task_environment_;
  TestingPrefServiceSimple prefs_;
  std::unique_ptr<AcceleratorService> service_;
};

TEST_F(AcceleratorServiceTest, FirstStartAssignsAndStoresEveryDefault) {
  AcceleratorService& service = Start();

  EXPECT_EQ(service.accelerators().size(), kCommandCount);
  EXPECT_THAT(Current(kZoomIn),
              ElementsAre("Command+Equal", "Command+Shift+Equal"));
  EXPECT_THAT(Current(kStop), IsEmpty());
  EXPECT_THAT(Stored(kZoomIn),
              ElementsAre("Command+Equal", "Command+Shift+Equal"));
  EXPECT_THAT(Stored(kMuteTab), ElementsAre("Control+KeyM"));
  // Only commands with defaults are stored.
  EXPECT_EQ(prefs_.GetDict(kAcceleratorsPref).size(), 6u);
  EXPECT_THAT(Stored(kStop), ElementsAre("<none>"));
  EXPECT_EQ(prefs_.GetDict(kDefaultAcceleratorsPref).size(), 6u);
  EXPECT_THAT(Stored(kZoomIn, kDefaultAcceleratorsPref),
              ElementsAre("Command+Equal", "Command+Shift+Equal"));
}

// An accelerator has one owner unless it is system-managed. Command+R leaves kReload and is
// appended to kBack, and both commands count as modified because both now differ from their
// defaults.
TEST_F(AcceleratorServiceTest, AssigningAnotherCommandsTextMovesIt) {
  AcceleratorService& service = Start();
  RecordingListener listener;
  service.AddListener(listener.Bind());
  task_environment_.RunUntilIdle();
  // Drops the full event every new listener gets, so that events[0] below is the one for the
  // assignment.
  listener.events.clear();

  service.AssignAccelerator(kBack, "Command+KeyR");
  task_environment_.RunUntilIdle();

  EXPECT_THAT(Current(kReload), IsEmpty());
  EXPECT_THAT(Stored(kReload), IsEmpty());
  EXPECT_THAT(Current(kBack),
              ElementsAre("Command+BracketLeft", "Command+KeyR"));
  EXPECT_THAT(Stored(kBack),
              ElementsAre("Command+BracketLeft", "Command+KeyR"));
  ASSERT_EQ(listener.events.size(), 1u);
  const mojom::CommandsEvent& event = *listener.events[0];
  EXPECT_EQ(event.changed.size(), 2u);
  EXPECT_TRUE(Record(event, kBack).modified);
  EXPECT_TRUE(Record(event, kReload).modified);
  EXPECT_THAT(Record(event, kReload).accelerators, IsEmpty());
  // A command that lost its last accelerator still exists, so it is reported among the changed
  // ones with an empty list and not as removed.
  EXPECT_THAT(event.removed, IsEmpty());
}

// Assigning takes the text from its present owner first and then appends it, even when the owner
// is the same command: [Equal, Shift+Equal] loses Equal and gets it back at the end.
TEST_F(AcceleratorServiceTest, ReassigningAnOwnTextMovesItToTheEnd) {
  AcceleratorService& service = Start();
  RecordingObserver observer;
  service.AddObserver(&observer);

  service.AssignAccelerator(kZoomIn, "Command+Equal");

  EXPECT_THAT(Current(kZoomIn),
              ElementsAre("Command+Shift+Equal", "Command+Equal"));
  EXPECT_THAT(Stored(kZoomIn),
              ElementsAre("Command+Shift+Equal", "Command+Equal"));
  // The command is reported twice; observers get its list once.
  ASSERT_EQ(observer.calls.size(), 2u);
  EXPECT_THAT(Texts(observer.calls[1].at(kZoomIn)),
              ElementsAre("Command+Shift+Equal", "Command+Equal"));
}

// Command+T belongs to the menu, so assigning it to kReload does not take it from kNewTab and both
// commands hold it afterwards. Nothing changed for kNewTab, so the second event has a record for
// kReload alone.
TEST_F(AcceleratorServiceTest, ASystemManagedDefaultStaysWithItsCommand) {
  AcceleratorService& service = Start();
  RecordingListener listener;
  service.AddListener(listener.Bind());
  RecordingObserver observer;
  service.AddObserver(&observer);

  service.AssignAccelerator(kReload, "Command+KeyT");
  task_environment_.RunUntilIdle();

  EXPECT_THAT(Current(kNewTab), ElementsAre("Command+KeyT"));
  EXPECT_THAT(Stored(kNewTab), ElementsAre("Command+KeyT"));
  EXPECT_THAT(Current(kReload), ElementsAre("Command+KeyR", "Command+KeyT"));
  ASSERT_EQ(listener.events.size(), 2u);
  const mojom::Command& new_tab = Record(*listener.events[0], kNewTab);
  ASSERT_EQ(new_tab.accelerators.size(), 1u);
  EXPECT_TRUE(new_tab.accelerators[0]->unmodifiable);
  // The display text is a separate form from the code text: Command+KeyT is shown as "Command+t".
  EXPECT_EQ(new_tab.accelerators[0]->display_text, "Command+t");
  EXPECT_EQ(listener.events[1]->changed.size(), 1u);
  const mojom::Command& reload = Record(*listener.events[1], kReload);
  ASSERT_EQ(reload.accelerators.size(), 2u);
  EXPECT_FALSE(reload.accelerators[0]->unmodifiable);
  EXPECT_TRUE(reload.accelerators[1]->unmodifiable);
  // Windows never see what the menu handles.
  EXPECT_THAT(observer.calls[0].at(kNewTab), IsEmpty());
  EXPECT_THAT(Texts(observer.calls[1].at(kReload)),
              ElementsAre("Command+KeyR"));
}

// The second preference remembers the defaults of the last start. Command+R is already in it, so a
// restart does not count it as new and the user's removal stands. Command+W is system-managed and
// comes back regardless of that record.
TEST_F(AcceleratorServiceTest, AnUnassignedDefaultStaysUnassignedAfterRestart) {
  Start().UnassignAccelerator(kReload, "Command+KeyR");
  service_->UnassignAccelerator(kCloseTab, "Command+KeyW");
  EXPECT_THAT(Current(kCloseTab), IsEmpty());

  Start();

  EXPECT_THAT(Current(kReload), IsEmpty());
  EXPECT_THAT(Stored(kReload), IsEmpty());
  // The menu's key equivalents are given back at every start.
  EXPECT_THAT(Current(kCloseTab), ElementsAre("Command+KeyW"));
  EXPECT_THAT(Stored(kCloseTab), ElementsAre("Command+KeyW"));
}

TEST_F(AcceleratorServiceTest,
       ARestartAssignsNewAndUnassignsWithdrawnDefaults) {
  // The user's own assignment makes kBack hold [Command+BracketLeft, Command+Shift+KeyB], and the
  // new default for kStop will compete for the second of these.
  Start().AssignAccelerator(kBack, "Command+Shift+KeyB");
  Defaults next = TestDefaults();
  next.defaults[kReload] = {A("Command+KeyR"), A("F5")};
  next.defaults.erase(kMuteTab);
  next.defaults[kZoomIn] = {A("Command+Equal")};
  // A new default takes its text from the command the user gave it to.
  next.defaults[kStop] = {A("Command+Shift+KeyB")};

  Start(std::move(next));

  // Comparing the old and new defaults gives F5 to kReload, takes Control+M from kMuteTab and
  // Command+Shift+Equal from kZoomIn, and moves Command+Shift+B from kBack to kStop. Accelerators
  // that appear in both sets stay as they were.
  EXPECT_THAT(Current(kReload), ElementsAre("Command+KeyR", "F5"));
  EXPECT_THAT(Current(kMuteTab), IsEmpty());
  EXPECT_THAT(Stored(kMuteTab), IsEmpty());
  EXPECT_THAT(Current(kZoomIn), ElementsAre("Command+Equal"));
  EXPECT_THAT(Current(kStop), ElementsAre("Command+Shift+KeyB"));
  EXPECT_THAT(Current(kBack), ElementsAre("Command+BracketLeft"));
  // The record of defaults follows the new set exactly, so the withdrawn command loses its key
  // here, while its entry in the assignment remains as an empty list.
  EXPECT_THAT(Stored(kMuteTab, kDefaultAcceleratorsPref),
              ElementsAre("<none>"));
  EXPECT_THAT(Stored(kReload, kDefaultAcceleratorsPref),
              ElementsAre("Command+KeyR", "F5"));
}

TEST_F(AcceleratorServiceTest, ResetAllStoresTheDefaultsOfEveryCommand) {
  AcceleratorService& service = Start();
  service.AssignAccelerator(kBack, "Command+KeyR");
  service.UnassignAccelerator(kZoomIn, "Command+Equal");
  RecordingListener listener;
  service.AddListener(listener.Bind());
  task_environment_.RunUntilIdle();
  listener.events.clear();

  service.ResetAllCommands();
  task_environment_.RunUntilIdle();

  const base::Value::Dict& stored = prefs_.GetDict(kAcceleratorsPref);
  // Unlike a first start, which stores just the six commands with defaults, a full reset writes a
  // list for each command, empty where there is no default.
  EXPECT_EQ(stored.size(), kCommandCount);
  const Defaults defaults = TestDefaults();
  for (int id : GetCommandIds()) {
    auto it = defaults.defaults.find(id);
    const std::vector<std::string> expected =
        it == defaults.defaults.end() ? std::vector<std::string>()
                                      : Texts(it->second);
    EXPECT_EQ(Stored(id), expected) << "command " << id;
    EXPECT_EQ(Current(id), expected) << "command " << id;
  }
  ASSERT_EQ(listener.events.size(), 1u);
  EXPECT_EQ(listener.events[0]->changed.size(), kCommandCount);
  for (const auto& [id, command] : listener.events[0]->changed) {
    EXPECT_FALSE(command->modified) << "command " << id;
  }
}

// Resetting kReload assigns Command+R to it again, which takes it away from kBack. kBack is then
// back at its own default too, so one event carries two records and neither is modified.
TEST_F(AcceleratorServiceTest, ResetOneCommandTakesItsDefaultsBack) {
  AcceleratorService& service = Start();
  service.AssignAccelerator(kBack, "Command+KeyR");
  RecordingListener listener;
  service.AddListener(listener.Bind());
  task_environment_.RunUntilIdle();
  listener.events.clear();

  service.ResetCommand(kReload);
  task_environment_.RunUntilIdle();

  EXPECT_THAT(Current(kReload), ElementsAre("Command+KeyR"));
  EXPECT_THAT(Current(kBack), ElementsAre("Command+BracketLeft"));
  EXPECT_THAT(Stored(kBack), ElementsAre("Command+BracketLeft"));
  ASSERT_EQ(listener.events.size(), 1u);
  EXPECT_EQ(listener.events[0]->changed.size(), 2u);
  EXPECT_FALSE(Record(*listener.events[0], kReload).modified);
  EXPECT_FALSE(Record(*listener.events[0], kBack).modified);
}

// The lists are compared without regard to order: kZoomIn holds the same two texts reversed and is
// unmodified. kReload lacks its default and is modified, while kStop has neither defaults nor
// accelerators and so matches.
TEST_F(AcceleratorServiceTest, ModifiedComparesTextsNotOrder) {
  AcceleratorService& service = Start();
  service.AssignAccelerator(kZoomIn, "Command+Equal");  // now reordered
  service.UnassignAccelerator(kReload, "Command+KeyR");
  RecordingListener listener;
  service.AddListener(listener.Bind());
  task_environment_.RunUntilIdle();

  ASSERT_EQ(listener.events.size(), 1u);
  const mojom::CommandsEvent& event = *listener.events[0];
  EXPECT_EQ(event.changed.size(), kCommandCount);
  EXPECT_FALSE(Record(event, kZoomIn).modified);
  EXPECT_TRUE(Record(event, kReload).modified);
  EXPECT_FALSE(Record(event, kStop).modified);
}

// At start the shared default goes to kStop (33006) and is then taken from it by kHardReload
// (33007), so the higher id wins. A full reset copies each command's defaults without taking them
// from others, so both hold Command+Period afterwards.
TEST_F(AcceleratorServiceTest,
       SharedDefaultTextGoesToTheHigherIdUntilResetAll) {
  Defaults shared = TestDefaults();
  shared.defaults[kStop] = {A("Command+Period")};
  shared.defaults[kHardReload] = {A("Command+Period")};
  AcceleratorService& service = Start(std::move(shared));

  EXPECT_THAT(Current(kStop), IsEmpty());
  EXPECT_THAT(Current(kHardReload), ElementsAre("Command+Period"));

  service.ResetAllCommands();

  EXPECT_THAT(Current(kStop), ElementsAre("Command+Period"));
  EXPECT_THAT(Current(kHardReload), ElementsAre("Command+Period"));
}

// Adding a listener sends the full state to that listener alone, so the first one still has a
// single event. A later change goes to both.
TEST_F(AcceleratorServiceTest, ANewListenerAloneGetsOneFullEvent) {
  AcceleratorService& service = Start();
  RecordingListener first;
  service.AddListener(first.Bind());
  task_environment_.RunUntilIdle();
  RecordingListener second;
  service.AddListener(second.Bind());
  task_environment_.RunUntilIdle();

  EXPECT_EQ(first.events.size(), 1u);
  ASSERT_EQ(second.events.size(), 1u);
  EXPECT_EQ(second.events[0]->changed.size(), kCommandCount);
  EXPECT_EQ(Record(*second.events[0], kZoomIn).accelerators.size(), 2u);

  service.UnassignAccelerator(kReload, "Command+KeyR");
  task_environment_.RunUntilIdle();
  EXPECT_EQ(first.events.size(), 2u);
  EXPECT_EQ(second.events.size(), 2u);
}

TEST_F(AcceleratorServiceTest, AnObserverAddedTwiceIsCalledAgainButListedOnce) {
  AcceleratorService& service = Start();
  RecordingObserver observer;
  service.AddObserver(&observer);
  {
    // The observer list logs this message for a duplicate; capturing it lets the test confirm that
    // the second add was refused, although the callback still ran.
    base::test::ScopedLogCapture log;
    service.AddObserver(&observer);
    EXPECT_TRUE(log.Contains("Observers can only be added once!"));
  }
  ASSERT_EQ(observer.calls.size(), 2u);
  EXPECT_EQ(observer.calls[1].size(), kCommandCount);

  service.UnassignAccelerator(kReload, "Command+KeyR");

  // Two calls came from the two adds and one from the change. If the observer were listed twice,
  // there would be four.
  ASSERT_EQ(observer.calls.size(), 3u);
  EXPECT_EQ(observer.calls[2].size(), 1u);
  EXPECT_THAT(observer.calls[2].at(kReload), IsEmpty());
  service.RemoveObserver(&observer);
}

// An empty text ends the call before anything is looked up, stored or announced. The one recorded
// call is from AddObserver, and kStop does not even gain an empty stored list.
TEST_F(AcceleratorServiceTest, EmptyTextsChangeNothing) {
  AcceleratorService& service = Start();
  RecordingObserver observer;
  service.AddObserver(&observer);

  service.AssignAccelerator(kStop, "");
  service.UnassignAccelerator(kReload, "");

  EXPECT_EQ(observer.calls.size(), 1u);
  EXPECT_THAT(Current(kReload), ElementsAre("Command+KeyR"));
  EXPECT_THAT(Stored(kStop), ElementsAre("<none>"));
  service.RemoveObserver(&observer);
}

// The unknown key name is not preserved. It is parsed to key code 0, whose text is empty, so
// "Command+NoSuchKey" is both held and stored as "Command+".
TEST_F(AcceleratorServiceTest, AnUnknownKeyIsKeptAsKeyCodeZero) {
  AcceleratorService& service = Start();

  service.AssignAccelerator(kStop, "Command+NoSuchKey");

  EXPECT_THAT(Current(kStop), ElementsAre("Command+"));
  EXPECT_EQ(service.accelerators().at(kStop)[0].key_code(), 0);
  EXPECT_THAT(Stored(kStop), ElementsAre("Command+"));
}

// The service can still be called after Shutdown, but it has let go of its observers and
// listeners. Both counts stay at the one call made on adding.
TEST_F(AcceleratorServiceTest, AfterShutdownNobodyIsTold) {
  AcceleratorService& service = Start();
  RecordingObserver observer;
  service.AddObserver(&observer);
  RecordingListener listener;
  service.AddListener(listener.Bind());
  task_environment_.RunUntilIdle();

  service.Shutdown();
  service.UnassignAccelerator(kReload, "Command+KeyR");
  task_environment_.RunUntilIdle();

  EXPECT_EQ(observer.calls.size(), 1u);
  EXPECT_EQ(listener.events.size(), 1u);
}

// Stored dictionaries as the profile may hold them, and what is read.
struct StoredCase {
  const char* json;
  // "id:text,text;id:..." of what the reader keeps.
  const char* read;
};

// Each case goes through the reader by itself, with no defaults merged in. The expected text keeps
// an empty result ("") apart from a command with an empty list ("33002:"), and the trailing comma
// after "F5,F5" stands for the unknown key, whose text is empty.
constexpr StoredCase kStoredCases[] = {
    {R"({"33002": ["Command+KeyR", "F5"]})", "33002:Command+KeyR,F5"},
    // Not a decimal id, or an id outside the table.
    {R"({"reload": ["F5"], "33004": ["F5"], "-1": ["F5"], " 33002": ["F5"]})",
     ""},
    // A value that is no list is skipped; so is an element that is no text.
    {R"({"33002": "Command+KeyR", "33000": {"a": 1}})", ""},
    {R"({"33002": ["F5", 7, null, ["F6"], "F7"]})", "33002:F5,F7"},
    // Duplicates and unknown keys are kept as they are stored.
    {R"({"33002": ["F5", "F5", "Nope"]})", "33002:F5,F5,"},
    {R"({"33002": []})", "33002:"},
};

// Writes the map in the form used by StoredCase, for example "33002:F5,F7", with a semicolon
// between commands.
std::string Describe(const CommandAccelerators& map) {
  std::string out;
  for (const auto& [id, list] : map) {
    if (!out.empty()) {
      out += ";";
    }
    out += base::NumberToString(id) + ":";
    std::vector<std::string> texts = Texts(list);
    for (size_t i = 0; i < texts.size(); ++i) {
      out += (i ? "," : "") + texts[i];
    }
  }
  return out;
}

TEST(AcceleratorPrefsTest, TheReaderSkipsWhatItCannotUse) {
  const base::span<const int> ids = GetCommandIds();
  const base::flat_set<int> command_ids(ids.begin(), ids.end());
  for (const StoredCase& c : kStoredCases) {
    std::optional<base::Value::Dict> stored =
        base::JSONReader::ReadDict(c.json);
    // Stops on a mistyped case, so that broken JSON is not mistaken for the reader skipping an
    // entry.
    ASSERT_TRUE(stored) << c.json;
    EXPECT_EQ(Describe(ReadAcceleratorsDict(*stored, command_ids)), c.read)
        << c.json;
  }
}

TEST_F(AcceleratorServiceTest, StartsOverAStoredEntryThatIsNoList) {
  prefs_.SetUserPref(kAcceleratorsPref,
                     base::Value(*base::JSONReader::ReadDict(
                         R"({"33002": "Command+KeyR", "33006": [1, "F5"]})")));

  // The stored data has to be in place before this call, because the service reads it while it is
  // being constructed.
  Start();

  // The number in kStop's list is skipped and "F5" after it is kept. kStop has no default, so this
  // comes from the stored data alone.
  EXPECT_THAT(Current(kStop), ElementsAre("F5"));
  // The assignment of the default writes a list in its place.
  EXPECT_THAT(Current(kReload), ElementsAre("Command+KeyR"));
  EXPECT_THAT(Stored(kReload), ElementsAre("Command+KeyR"));
}

TEST_F(AcceleratorServiceTest, UnassignTakesEveryEqualAcceleratorAndItsText) {
  // Command+T is system-managed: assigned again, it stays twice.
  Defaults defaults = TestDefaults();
  defaults.defaults[kNewTab] = {A("Command+KeyT"), A("Control+KeyT")};
  AcceleratorService& service = Start(std::move(defaults));
  // Since the menu's accelerators are not taken away by an assignment, the first Command+T stays
  // and a second is appended. This is how a list comes to hold a duplicate.
  service.AssignAccelerator(kNewTab, "Command+KeyT");
  service.AssignAccelerator(kNewTab, "Shift+KeyT");
  ASSERT_THAT(Current(kNewTab), ElementsAre("Command+KeyT", "Control+KeyT",
                                            "Command+KeyT", "Shift+KeyT"));

  // Equal by the accelerator's equality: the repeat bit plays no part.
  service.UnassignAccelerator(
      kNewTab, ui::Accelerator(static_cast<ui::KeyboardCode>('T'),
                               ui::EF_COMMAND_DOWN | ui::EF_IS_REPEAT));
  // Both copies of Command+T are gone in one call, and the other two keep their order.
  EXPECT_THAT(Current(kNewTab), ElementsAre("Control+KeyT", "Shift+KeyT"));
  EXPECT_THAT(Stored(kNewTab), ElementsAre("Control+KeyT", "Shift+KeyT"));

  // A key the command does not hold leaves its list, not its stored text.
  {
    // Writes F5 to the stored list without the service knowing, so the two lists differ. The
    // braces end the update, and with it the change to the preference, before the service edits
    // the same dictionary.
    ScopedDictPrefUpdate update(&prefs_, kAcceleratorsPref);
    update->FindList(base::NumberToString(kReload))->Append("F5");
  }
  service.UnassignAccelerator(kReload, A("F5"));
  // The list in memory never held F5 and is unchanged, while the stored text is removed all the
  // same: the two lists are edited independently.
  EXPECT_THAT(Current(kReload), ElementsAre("Command+KeyR"));
  EXPECT_THAT(Stored(kReload), ElementsAre("Command+KeyR"));

  // A command without an entry gets an empty one.
  constexpr int kNotInTable = 33004;
  ASSERT_FALSE(service.accelerators().contains(kNotInTable));
  // This overload does not check the id against the command table, unlike the one that takes a
  // text from the page, so an id outside the table creates an entry.
  service.UnassignAccelerator(kNotInTable, A("F5"));
  EXPECT_THAT(Current(kNotInTable), IsEmpty());
}

}  // namespace
}  // namespace commands
