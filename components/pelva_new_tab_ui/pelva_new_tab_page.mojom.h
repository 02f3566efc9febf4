// The module "pelva_new_tab_page.mojom" as the interface compiler would emit
// it: the factory the new tab page asks for its handler, the handler, and
// the page's own interface that the browser calls.
//
// Records (offsets within each, header at 0; no field may be null):
//
//   CustomImageBackground (32)  8 image_url (URL)  16 color (string)
//                               24 bit 0 random
//   SearchEngineEntry (48)      8 prepopulate_id (int32, 4 bytes pad)
//                               16 name  24 keyword  32 host (strings)
//                               40 favicon_url (URL)
//   BackgroundChoice (union, 16 inline)  size 16, tag 0 custom, pointer to
//                               a CustomImageBackground; absent: 16 zeros
//
// Parameters: no field 8 bytes; one string 16 (at 8);
// SelectColorBackground 24 (string at 8, bit 0 of 16); SearchWithEngine 32
// (strings at 8 and 16, alt/ctrl/meta/shift in bits 0-3 of 24);
// CreatePageHandler 24 (page endpoint at 8, handler receiver at 16);
// OnBackgroundChanged 24 (union at 8); the two listing replies and
// OnCustomImageBackgroundsChanged 16 (array of record pointers at 8).
//
// Every stub validates a message whole before its implementation runs (its
// sizes, required pointers and handles, array elements, nesting); an
// unknown ordinal or a refused message closes the pipe.
//
// Threading: as the mojo bindings.

#ifndef COMPONENTS_PELVA_NEW_TAB_UI_PELVA_NEW_TAB_PAGE_MOJOM_H_
#define COMPONENTS_PELVA_NEW_TAB_UI_PELVA_NEW_TAB_PAGE_MOJOM_H_

#include <stdint.h>

#include <memory>
#include <string>
#include <vector>

#include "base/functional/callback.h"
#include "mojo/public/cpp/bindings/message.h"
#include "mojo/public/cpp/bindings/pending_receiver.h"
#include "mojo/public/cpp/bindings/pending_remote.h"
#include "url/gurl.h"

namespace pelva_new_tab_page::mojom {

inline constexpr uint32_t kCustomImageBackgroundSize = 32;
inline constexpr uint32_t kSearchEngineEntrySize = 48;

struct CustomImageBackground {
  CustomImageBackground();
  CustomImageBackground(GURL image_url, std::string color, bool random);
  CustomImageBackground(const CustomImageBackground&);
  CustomImageBackground& operator=(const CustomImageBackground&);
  ~CustomImageBackground();
  std::unique_ptr<CustomImageBackground> Clone() const;
  bool operator==(const CustomImageBackground&) const = default;

  GURL image_url;
  std::string color;
  bool random = false;
};
using CustomImageBackgroundPtr = std::unique_ptr<CustomImageBackground>;

struct SearchEngineEntry {
  SearchEngineEntry();
  SearchEngineEntry(const SearchEngineEntry&);
  SearchEngineEntry& operator=(const SearchEngineEntry&);
  ~SearchEngineEntry();
  std::unique_ptr<SearchEngineEntry> Clone() const;
  bool operator==(const SearchEngineEntry&) const = default;

  int32_t prepopulate_id = 0;
  std::string name;
  std::string keyword;
  std::string host;
  GURL favicon_url;
};
using SearchEngineEntryPtr = std::unique_ptr<SearchEngineEntry>;

// A background the page shows: so far only a custom image or colour.
class BackgroundChoice {
 public:
  enum class Tag : uint32_t { kCustom = 0 };

  static std::unique_ptr<BackgroundChoice> NewCustom(
      CustomImageBackgroundPtr custom);
  ~BackgroundChoice();
  std::unique_ptr<BackgroundChoice> Clone() const;

  Tag which() const { return Tag::kCustom; }
  bool is_custom() const { return true; }
  const CustomImageBackground& get_custom() const { return *custom_; }

 private:
  explicit BackgroundChoice(CustomImageBackgroundPtr custom);

  CustomImageBackgroundPtr custom_;
};
using BackgroundChoicePtr = std::unique_ptr<BackgroundChoice>;

class Page;
class PageHandler;

// Page to browser: the page's first call.
class PageHandlerFactory {
 public:
  static constexpr char Name_[] = "pelva_new_tab_page.mojom.PageHandlerFactory";
  enum Ordinal : uint32_t { kCreatePageHandler = 2005927807 };
  class Proxy_;
  class Stub_;

  virtual ~PageHandlerFactory() = default;
  virtual void CreatePageHandler(
      mojo::PendingRemote<Page> page,
      mojo::PendingReceiver<PageHandler> handler) = 0;
};

// Page to browser: backgrounds, the user's images, search engines, search.
class PageHandler {
 public:
  static constexpr char Name_[] = "pelva_new_tab_page.mojom.PageHandler";
  enum Ordinal : uint32_t {
    kOpenCustomImagePicker = 683159594,
    kSelectCustomImageBackground = 480113272,
    kListCustomImageBackgrounds = 1079222349,
    kDeleteCustomImageBackground = 1849833270,
    kSelectPelvaImageBackground = 962178136,
    kSelectColorBackground = 1379652420,
    kListSearchEngines = 1999097482,
    kSearchWithEngine = 321548045,
  };
  class Proxy_;
  class Stub_;
  using ListCustomImageBackgroundsCallback =
      base::OnceCallback<void(std::vector<CustomImageBackgroundPtr>)>;
  using ListSearchEnginesCallback =
      base::OnceCallback<void(std::vector<SearchEngineEntryPtr>)>;

  virtual ~PageHandler() = default;
  virtual void OpenCustomImagePicker() = 0;
  virtual void SelectCustomImageBackground(const std::string& image_url) = 0;
  virtual void ListCustomImageBackgrounds(
      ListCustomImageBackgroundsCallback callback) = 0;
  virtual void DeleteCustomImageBackground(const std::string& image_url) = 0;
  virtual void SelectPelvaImageBackground(const std::string& image_url) = 0;
  virtual void SelectColorBackground(const std::string& color,
                                     bool random) = 0;
  virtual void ListSearchEngines(ListSearchEnginesCallback callback) = 0;
  virtual void SearchWithEngine(const std::string& host,
                                const std::string& query,
                                bool alt_key,
                                bool ctrl_key,
                                bool meta_key,
                                bool shift_key) = 0;
};

// Browser to page: background notifications.
class Page {
 public:
  static constexpr char Name_[] = "pelva_new_tab_page.mojom.Page";
  enum Ordinal : uint32_t {
    kOnBackgroundChanged = 1425326831,
    kOnCustomImageBackgroundsChanged = 1555459095,
  };
  class Proxy_;
  class Stub_;

  virtual ~Page() = default;
  // Null while the system's images are shown.
  virtual void OnBackgroundChanged(BackgroundChoicePtr background) = 0;
  virtual void OnCustomImageBackgroundsChanged(
      std::vector<CustomImageBackgroundPtr> backgrounds) = 0;
};

// Proxies: `sender` outlives each.

class PageHandlerFactory::Proxy_ : public PageHandlerFactory {
 public:
  explicit Proxy_(mojo::MessageReceiverWithResponder* sender)
      : sender_(sender) {}
  void CreatePageHandler(mojo::PendingRemote<Page> page,
                         mojo::PendingReceiver<PageHandler> handler) override;

 private:
  mojo::MessageReceiverWithResponder* const sender_;
};

class PageHandler::Proxy_ : public PageHandler {
 public:
  explicit Proxy_(mojo::MessageReceiverWithResponder* sender)
      : sender_(sender) {}
  void OpenCustomImagePicker() override;
  void SelectCustomImageBackground(const std::string& image_url) override;
  void ListCustomImageBackgrounds(
      ListCustomImageBackgroundsCallback callback) override;
  void DeleteCustomImageBackground(const std::string& image_url) override;
  void SelectPelvaImageBackground(const std::string& image_url) override;
  void SelectColorBackground(const std::string& color, bool random) override;
  void ListSearchEngines(ListSearchEnginesCallback callback) override;
  void SearchWithEngine(const std::string& host,
                        const std::string& query,
                        bool alt_key,
                        bool ctrl_key,
                        bool meta_key,
                        bool shift_key) override;

 private:
  mojo::MessageReceiverWithResponder* const sender_;
};

class Page::Proxy_ : public Page {
 public:
  explicit Proxy_(mojo::MessageReceiverWithResponder* sender)
      : sender_(sender) {}
  void OnBackgroundChanged(BackgroundChoicePtr background) override;
  void OnCustomImageBackgroundsChanged(
      std::vector<CustomImageBackgroundPtr> backgrounds) override;

 private:
  mojo::MessageReceiverWithResponder* const sender_;
};

// Stubs: false refuses the message (the implementation is not called).
// Accept takes the calls without a reply, AcceptWithResponder those with.

class PageHandlerFactory::Stub_ {
 public:
  static bool Accept(PageHandlerFactory* impl, mojo::Message* message);
};

class PageHandler::Stub_ {
 public:
  static bool Accept(PageHandler* impl, mojo::Message* message);
  static bool AcceptWithResponder(
      PageHandler* impl,
      mojo::Message* message,
      std::unique_ptr<mojo::MessageReceiver> responder);
};

class Page::Stub_ {
 public:
  static bool Accept(Page* impl, mojo::Message* message);
};

}  // namespace pelva_new_tab_page::mojom

#endif  // COMPONENTS_PELVA_NEW_TAB_UI_PELVA_NEW_TAB_PAGE_MOJOM_H_
