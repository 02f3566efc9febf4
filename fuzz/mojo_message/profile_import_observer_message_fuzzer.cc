// What an import utility sends the browser, as the browser decodes it: the
// first byte picks the interface and ordinal, the rest is the parameter
// block. A message is either refused or reaches the implementation whole.

#include <stddef.h>
#include <stdint.h>

#include <string>
#include <vector>

#include "common/importer/pelva_profile_import.mojom.h"

namespace {

// Touches every byte it is given, so that a half-decoded field shows.
class SinkObserver : public chrome::mojom::ProfileImportObserver,
                     public pelva::mojom::ProfileImportObserver {
 public:
  // Start carries no parameters, so there is nothing to add to the sum.
  void OnImportStart() override {}
  void OnImportFinished(bool, const std::string& error) override {
    sum_ += error.size();
  }
  void OnImportItemStart(importer::ImportItem item) override { sum_ += item; }
  void OnImportItemFinished(importer::ImportItem item) override {
    sum_ += item;
  }
  void OnHistoryImportStart(uint32_t total) override { sum_ += total; }
  void OnHistoryImportGroup(const std::vector<ImporterURLRow>& rows,
                            int) override {
    // Walking each row reads its URL and title objects, so a bad element in the decoded vector
    // surfaces here and not only in the count.
    for (const ImporterURLRow& row : rows) {
      sum_ += row.url.spec().size() + row.title.size();
    }
  }
  void OnBookmarksImportStart(const std::u16string& name,
                              uint32_t total) override {
    sum_ += name.size() + total;
  }
  void OnBookmarksImportGroup(
      const std::vector<ImportedBookmarkEntry>& group) override {
    for (const ImportedBookmarkEntry& entry : group) {
      sum_ += entry.path.size() + entry.title.size();
    }
  }
  void OnFaviconsImportStart(uint32_t total) override { sum_ += total; }
  void OnFaviconsImportGroup(
      const favicon_base::FaviconUsageDataList& group) override {
    // Each entry contributes its image byte count and its number of page URLs; an empty group adds
    // nothing.
    for (const auto& favicon : group) {
      sum_ += favicon.png_data.size() + favicon.urls.size();
    }
  }
  void OnCreditCardReady(const std::u16string& a,
                         const std::u16string& b,
                         const std::u16string& c,
                         const std::u16string& d,
                         const std::string& e) override {
    sum_ += a.size() + b.size() + c.size() + d.size() + e.size();
  }

 private:
  // Unsigned, so large totals sent by the message wrap around instead of overflowing with
  // undefined behaviour. The value is never compared with anything.
  size_t sum_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The selector byte must exist before data[0] is read. A single byte is enough and gives an
  // empty parameter block.
  if (size == 0) {
    return 0;
  }
  SinkObserver observer;
  // The ordinal comes from the whole byte, top bit included, and stays within 0 to 11. For
  // example, 0x05 gives 5, while 0x85 is 133 and gives 1.
  mojo::Message message(data[0] % 12,
                        std::vector<uint8_t>(data + 1, data + size));
  // The top bit picks the interface; one observer implements both, so either stub can take it.
  // Both halves of the byte range span more than 12 values, so each interface is offered every
  // ordinal from 0 to 11.
  if (data[0] & 0x80) {
    (void)pelva::mojom::ProfileImportObserver::Stub_::Accept(&observer,
                                                             &message);
  } else {
    (void)chrome::mojom::ProfileImportObserver::Stub_::Accept(&observer,
                                                              &message);
  }
  return 0;
}
