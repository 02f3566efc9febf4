// Removes a browser context's browsing data: one removal at a time, in the
// order asked, each handed to the embedder's delegate for the data the
// content layer does not keep. Observers hear of each removal's end on the
// UI thread; the observer given to a removal hears of its end only while it
// is one of the remover's observers.
//
//   remover->AddObserver(this);
//   remover->RemoveAndReply(base::Time(), base::Time::Max(),
//                           BrowsingDataRemover::DATA_TYPE_CACHE,
//                           BrowsingDataRemover::ORIGIN_TYPE_UNPROTECTED_WEB,
//                           this);  // OnBrowsingDataRemoverDone() later.
//
// Threading: the UI thread; removals finish asynchronously.

#ifndef STANDIN_CONTENT_PUBLIC_BROWSER_BROWSING_DATA_REMOVER_H_
#define STANDIN_CONTENT_PUBLIC_BROWSER_BROWSING_DATA_REMOVER_H_

#include <stdint.h>

#include <deque>
#include <memory>

#include "base/memory/weak_ptr.h"
#include "base/observer_list.h"
#include "base/observer_list_types.h"
#include "base/time/time.h"
#include "content/public/browser/browsing_data_filter_builder.h"

namespace content {

class BrowserContext;
class BrowsingDataRemoverDelegate;

class BrowsingDataRemover {
 public:
  // Data types, as the platform numbers them (the embedder's start at 8,
  // interleaved with the content layer's).
  static constexpr uint64_t DATA_TYPE_LOCAL_STORAGE = uint64_t{1} << 3;
  static constexpr uint64_t DATA_TYPE_COOKIES = uint64_t{1} << 7;
  static constexpr uint64_t DATA_TYPE_CACHE = uint64_t{1} << 8;
  static constexpr uint64_t DATA_TYPE_DOWNLOADS = uint64_t{1} << 9;
  static constexpr uint64_t DATA_TYPE_HISTORY = uint64_t{1} << 28;
  static constexpr uint64_t DATA_TYPE_FORM_DATA = uint64_t{1} << 29;
  static constexpr uint64_t DATA_TYPE_PASSWORDS = uint64_t{1} << 30;
  static constexpr uint64_t DATA_TYPE_CONTENT_SETTINGS = uint64_t{1} << 36;
  // Cookies, storage and the other data a site keeps (bits 0-7, 10, 13, 16,
  // 17, 20, 22, 23, 27, 32-34, 38, 41, 45).
  static constexpr uint64_t DATA_TYPE_SITE_DATA = 0x224708D324FF;

  // Origin types.
  static constexpr uint64_t ORIGIN_TYPE_UNPROTECTED_WEB = 1;
  static constexpr uint64_t ORIGIN_TYPE_PROTECTED_WEB = 2;

  class Observer : public base::CheckedObserver {
   public:
    virtual void OnBrowsingDataRemoverDone(uint64_t failed_data_types) = 0;
  };

  // `context` and `delegate` (may be null) must outlive the remover.
  BrowsingDataRemover(BrowserContext* context,
                      BrowsingDataRemoverDelegate* delegate);
  BrowsingDataRemover(const BrowsingDataRemover&) = delete;
  BrowsingDataRemover& operator=(const BrowsingDataRemover&) = delete;
  ~BrowsingDataRemover();

  void AddObserver(Observer* observer);
  void RemoveObserver(Observer* observer);

  void Remove(const base::Time& delete_begin,
              const base::Time& delete_end,
              uint64_t remove_mask,
              uint64_t origin_type_mask);
  void RemoveWithFilter(const base::Time& delete_begin,
                        const base::Time& delete_end,
                        uint64_t remove_mask,
                        uint64_t origin_type_mask,
                        std::unique_ptr<BrowsingDataFilterBuilder> filter);
  // As above; `observer` (may be null) hears of this removal's end.
  void RemoveAndReply(const base::Time& delete_begin,
                      const base::Time& delete_end,
                      uint64_t remove_mask,
                      uint64_t origin_type_mask,
                      Observer* observer);
  void RemoveWithFilterAndReply(
      const base::Time& delete_begin,
      const base::Time& delete_end,
      uint64_t remove_mask,
      uint64_t origin_type_mask,
      std::unique_ptr<BrowsingDataFilterBuilder> filter,
      Observer* observer);

  // Removals asked and not yet done.
  size_t pending_removals() const { return queue_.size(); }

 private:
  struct Removal {
    base::Time begin;
    base::Time end;
    uint64_t remove_mask = 0;
    uint64_t origin_type_mask = 0;
    std::unique_ptr<BrowsingDataFilterBuilder> filter;
    Observer* observer = nullptr;
  };

  void StartNext();
  void OnEmbedderDataRemoved(uint64_t failed_data_types);

  BrowserContext* const context_;
  BrowsingDataRemoverDelegate* const delegate_;
  base::ObserverList<Observer> observers_;
  std::deque<Removal> queue_;
  bool running_ = false;
  base::WeakPtrFactory<BrowsingDataRemover> weak_factory_{this};
};

}  // namespace content

#endif  // STANDIN_CONTENT_PUBLIC_BROWSER_BROWSING_DATA_REMOVER_H_
