/*
 * Drives the import service in-process and checks both what it reports and what it still holds
 * afterwards. The fixture calls the service's methods directly, but the observers sit behind real
 * message pipes, so their text log fills only when the main thread's loop runs. The usual order is
 * Start, FinishReader, then the checks. The observers send no acknowledgements, so a finished
 * import keeps its thread, reader and bridge until a test acknowledges its items, stops it or
 * replaces it.
 */
#include "utility/importer/pelva_profile_import_impl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/command_line.h"
#include "base/files/scoped_temp_dir.h"
#include "base/run_loop.h"
#include "base/strings/utf_string_conversions.h"
#include "base/test/task_environment.h"
#include "browser/importer/test/import_fixture_builder.h"
#include "mojo/public/cpp/bindings/receiver.h"
#include "mojo/public/cpp/bindings/remote.h"

namespace {

// What the browser side hears, one line per message.
class RecordingObserver : public chrome::mojom::ProfileImportObserver,
                          public pelva::mojom::ProfileImportObserver {
 public:
  void OnImportStart() override { calls.push_back("start"); }
  // An empty error adds no trailing space: "finished ok" against "finished failed Importer could
  // not be created."
  void OnImportFinished(bool succeeded, const std::string& error) override {
    calls.push_back(std::string("finished ") + (succeeded ? "ok" : "failed") +
                    (error.empty() ? "" : " " + error));
  }
  void OnImportItemStart(importer::ImportItem item) override {
    calls.push_back("item_start " + std::to_string(item));
  }
  void OnImportItemFinished(importer::ImportItem item) override {
    calls.push_back("item_finished " + std::to_string(item));
  }
  void OnHistoryImportStart(uint32_t total) override {
    calls.push_back("history_start " + std::to_string(total));
  }
  // Keeps the group's size and source, not its rows, so the log shows how a long history was
  // split.
  void OnHistoryImportGroup(const std::vector<ImporterURLRow>& rows,
                            int visit_source) override {
    calls.push_back("history " + std::to_string(rows.size()) + " source " +
                    std::to_string(visit_source));
  }
  void OnBookmarksImportStart(const std::u16string& first_folder_name,
                              uint32_t total) override {
    calls.push_back("bookmarks_start " + std::to_string(total));
  }
  void OnBookmarksImportGroup(
      const std::vector<ImportedBookmarkEntry>& group) override {
    calls.push_back("bookmarks " + std::to_string(group.size()));
  }
  void OnFaviconsImportStart(uint32_t total) override {
    calls.push_back("favicons_start " + std::to_string(total));
  }
  void OnFaviconsImportGroup(
      const favicon_base::FaviconUsageDataList& group) override {
    calls.push_back("favicons " + std::to_string(group.size()));
  }
  void OnCreditCardReady(const std::u16string&,
                         const std::u16string&,
                         const std::u16string&,
                         const std::u16string&,
                         const std::string&) override {
    calls.push_back("card");
  }

  // Both interfaces write here, but over separate pipes, so the order between a card and the other
  // messages is not fixed.
  std::vector<std::string> calls;
  // Declared after the log, so both receivers are destroyed first and no message can reach a log
  // that is gone. One observer serves one Start, as a receiver that is still bound must not be
  // bound again.
  mojo::Receiver<chrome::mojom::ProfileImportObserver> receiver{this};
  mojo::Receiver<pelva::mojom::ProfileImportObserver> pelva_receiver{this};
};

importer::SourceProfile Profile(std::u16string name,
                                importer::ImporterType type,
                                base::FilePath path = base::FilePath()) {
  importer::SourceProfile profile;
  profile.importer_name = std::move(name);
  profile.importer_type = type;
  profile.source_path = std::move(path);
  return profile;
}

class PelvaProfileImportImplTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(temp_.CreateUniqueTempDir());
    NewService();
  }

  // The old service goes first, which cancels and joins its import. The remote must be reset too,
  // because one that is already bound cannot be bound again.
  void NewService() {
    service_.reset();
    remote_.reset();
    service_ = std::make_unique<PelvaProfileImportImpl>(
        remote_.BindNewPipeAndPassReceiver());
  }

  void Start(const importer::SourceProfile& profile,
             uint16_t items,
             RecordingObserver* observer) {
    service_->StartImport(profile, items, {},
                          observer->receiver.BindNewPipeAndPassRemote(),
                          observer->pelva_receiver.BindNewPipeAndPassRemote());
  }

  // Lets the reader finish and its messages arrive.
  void FinishReader() {
    // The read is a single task, so flushing the thread waits for its end; the loop then delivers
    // the messages. There is no thread after a failed start or a cleanup.
    if (service_->import_thread_for_testing()) {
      service_->import_thread_for_testing()->FlushForTesting();
    }
    base::RunLoop().RunUntilIdle();
  }

  base::test::TaskEnvironment task_environment_;
  base::ScopedTempDir temp_;
  mojo::Remote<pelva::mojom::ProfileImport> remote_;
  // Declared last, so it is destroyed first and joins the reader before the directory being read
  // is deleted.
  std::unique_ptr<PelvaProfileImportImpl> service_;
};

// "Chromium" does not begin with "Chrome": the sixth letter differs. So "Chromium Edge" falls to
// the Edge type, while "Chrome Edge" is settled by its name. "Chrom" and "Chromiu" are one letter
// short and match nothing.
TEST(ImportSwitchTest, NameRulesThenTypeRules) {
  struct Case {
    const char16_t* name;
    importer::ImporterType type;
    const char* expected;  // null: no switch
  } const kCases[] = {
      {u"Google Chrome Work", importer::TYPE_CHROME, nullptr},
      {u"Chromium Default", importer::TYPE_CHROME, "import-chromium"},
      {u"Chrome", importer::TYPE_CHROME, "import-chrome"},
      {u"Chrom", importer::TYPE_CHROME, nullptr},
      {u"Chromiu", importer::TYPE_CHROME, nullptr},
      {u"Microsoft Edge", importer::TYPE_EDGE_CHROMIUM, "import-edge"},
      {u"Chrome Edge", importer::TYPE_EDGE_CHROMIUM, "import-chrome"},
      {u"Chromium Edge", importer::TYPE_EDGE_CHROMIUM, "import-edge"},
      {u"Vivaldi", importer::TYPE_VIVALDI, "import-vivaldi"},
      {u"Opera", importer::TYPE_OPERA, "import-opera"},
      {u"Yandex", importer::TYPE_YANDEX, "import-yandex"},
      {u"Whale", importer::TYPE_WHALE, "import-whale"},
      {u"Firefox", importer::TYPE_FIREFOX, nullptr},
  };
  for (const Case& c : kCases) {
    const char* actual =
        PelvaProfileImportImpl::ImportSwitchFor(Profile(c.name, c.type));
    // Null becomes "(none)" because a std::string must not be built from null; the strings then
    // compare by content, not by pointer.
    EXPECT_EQ(std::string(c.expected ? c.expected : "(none)"),
              std::string(actual ? actual : "(none)"))
        << base::UTF16ToUTF8(c.name) << " type " << c.type;
  }
}

TEST_F(PelvaProfileImportImplTest, StartMarksTheProcessWithTheSwitch) {
  RecordingObserver observer;
  Start(Profile(u"Opera", importer::TYPE_OPERA, temp_.GetPath()),
        importer::HISTORY, &observer);
  EXPECT_TRUE(
      base::CommandLine::ForCurrentProcess()->HasSwitch("import-opera"));
  ASSERT_NE(nullptr, service_->import_thread_for_testing());
  EXPECT_EQ("import_thread",
            service_->import_thread_for_testing()->thread_name());
}

TEST_F(PelvaProfileImportImplTest, TypeWithoutImporterFailsAtOnce) {
  RecordingObserver observer;
  Start(Profile(u"Firefox", importer::TYPE_FIREFOX), importer::HISTORY,
        &observer);
  // The failure was sent inside Start but reaches the observer only when the loop runs.
  base::RunLoop().RunUntilIdle();
  EXPECT_EQ(std::vector<std::string>{"finished failed Importer could not be "
                                     "created."},
            observer.calls);
  EXPECT_EQ(nullptr, service_->import_thread_for_testing());
  // The mask is stored after the type check, so it keeps its initial 0.
  EXPECT_EQ(0, service_->items_to_import_for_testing());
}

TEST_F(PelvaProfileImportImplTest, HistoryTravelsInGroupsOfAHundred) {
  std::vector<import_test::HistoryUrl> urls;
  for (int i = 0; i < 250; ++i) {
    urls.push_back({.url = "https://site" + std::to_string(i) + ".test/",
                    .title = "t",
                    .visits = {import_test::HistoryVisit()}});
  }
  import_test::WriteHistory(temp_.GetPath(), urls);
  RecordingObserver observer;
  Start(Profile(u"Vivaldi", importer::TYPE_VIVALDI, temp_.GetPath()),
        importer::HISTORY, &observer);
  FinishReader();
  // The 250 rows split into 100, 100 and 50. The end is reported though nothing was acknowledged:
  // the reader does not wait for that.
  EXPECT_EQ((std::vector<std::string>{
                "start", "item_start 1", "history_start 250",
                "history 100 source 4", "history 100 source 4",
                "history 50 source 4", "item_finished 1", "finished ok"}),
            observer.calls);
}

TEST_F(PelvaProfileImportImplTest, SecondStartReplacesImporterThreadBridge) {
  RecordingObserver first;
  Start(Profile(u"Opera", importer::TYPE_OPERA, temp_.GetPath()),
        importer::HISTORY, &first);
  FinishReader();
  // Holding references keeps the old objects alive, so the new ones cannot get the same addresses
  // and blur the comparison below.
  scoped_refptr<Importer> old_importer = service_->importer_for_testing();
  scoped_refptr<ExternalProcessImporterBridge> old_bridge =
      service_->bridge_for_testing();
  base::Thread* old_thread = service_->import_thread_for_testing();
  // Read now, as the second start destroys the old thread object and old_thread must not be used
  // after it.
  const auto old_thread_id = old_thread->GetThreadId();

  RecordingObserver second;
  Start(Profile(u"Opera", importer::TYPE_OPERA, temp_.GetPath()),
        importer::FAVORITES, &second);
  EXPECT_NE(old_importer.get(), service_->importer_for_testing());
  EXPECT_NE(old_bridge.get(), service_->bridge_for_testing());
  ASSERT_NE(nullptr, service_->import_thread_for_testing());
  FinishReader();
  EXPECT_NE(old_thread_id,
            service_->import_thread_for_testing()->GetThreadId());
  EXPECT_EQ("finished ok", second.calls.back());
}

TEST_F(PelvaProfileImportImplTest, AcknowledgementsClearTheirItems) {
  // In the last row 0x83 less 1 is 0x82, and less 2 is 0x80; that is not 0, so no cleanup runs.
  // Acknowledging 2 on a mask of 1 leaves 1.
  struct Case {
    const char* name;
    uint16_t items;
    std::vector<importer::ImportItem> acks;
    uint16_t left;
    bool cleaned_up;
  } const kCases[] = {
      {"history then bookmarks", 3, {importer::HISTORY, importer::FAVORITES},
       0, true},
      {"bookmarks then history", 3, {importer::FAVORITES, importer::HISTORY},
       0, true},
      {"one of two", 3, {importer::HISTORY}, 2, false},
      {"a repeated one changes nothing", 3,
       {importer::HISTORY, importer::HISTORY}, 2, false},
      {"an item not asked for changes nothing", 1, {importer::FAVORITES}, 1,
       false},
      {"extensions keep the mask above 0", 0x83,
       {importer::HISTORY, importer::FAVORITES}, 0x80, false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    NewService();
    RecordingObserver observer;
    Start(Profile(u"Opera", importer::TYPE_OPERA, temp_.GetPath()), c.items,
          &observer);
    FinishReader();
    // The cleanup drops the service's reference, so the test needs its own to ask cancelled()
    // afterwards.
    scoped_refptr<Importer> importer = service_->importer_for_testing();
    for (importer::ImportItem item : c.acks) {
      service_->AcknowledgeItemEnded(item);
    }
    EXPECT_EQ(c.left, service_->items_to_import_for_testing());
    EXPECT_EQ(c.cleaned_up, service_->import_thread_for_testing() == nullptr);
    EXPECT_EQ(c.cleaned_up, service_->bridge_for_testing() == nullptr);
    EXPECT_EQ(c.cleaned_up, importer->cancelled());
  }
}

TEST_F(PelvaProfileImportImplTest, StopImportCancelsAndJoinsTheThread) {
  RecordingObserver observer;
  // There is no FinishReader here, so the stop may meet the reader before, during or after its
  // work.
  Start(Profile(u"Opera", importer::TYPE_OPERA, temp_.GetPath()),
        importer::HISTORY | importer::FAVORITES, &observer);
  scoped_refptr<Importer> importer = service_->importer_for_testing();
  // Returns after the thread is joined, and the join lets an already posted read run, so the
  // reader has ended by then.
  service_->StopImport();
  EXPECT_TRUE(importer->cancelled());
  EXPECT_EQ(nullptr, service_->import_thread_for_testing());
  EXPECT_EQ(nullptr, service_->bridge_for_testing());
  // The reader has returned: the import's end is already on the pipe.
  base::RunLoop().RunUntilIdle();
  ASSERT_FALSE(observer.calls.empty());
  // A cancelled import still ends with "ok", not "failed".
  EXPECT_EQ("finished ok", observer.calls.back());
}

}  // namespace
