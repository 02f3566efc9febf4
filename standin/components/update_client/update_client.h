// The update client: runs update checks for a set of components, downloads
// and checks the packages the server offers and hands them to each
// component's installer. Runs are queued and carried out one at a time.
//
//   scoped_refptr<UpdateClient> client = UpdateClientFactory(config);
//   client->Update(ids, std::move(crx_data), {}, /*is_foreground=*/true,
//                  std::move(done));
//
// Threading: one sequence (the browser's main one); every callback and
// observer call runs on it, never synchronously from the call that caused it.

#ifndef STANDIN_COMPONENTS_UPDATE_CLIENT_UPDATE_CLIENT_H_
#define STANDIN_COMPONENTS_UPDATE_CLIENT_UPDATE_CLIENT_H_

#include <optional>
#include <string>
#include <vector>

#include "base/functional/callback.h"
#include "base/memory/ref_counted.h"
#include "base/memory/scoped_refptr.h"
#include "base/observer_list_types.h"
#include "base/version.h"
#include "components/update_client/crx_component.h"
#include "components/update_client/update_client_errors.h"

namespace update_client {

class Configurator;

// The state of one component of a run, as the state callback sees it.
struct CrxUpdateItem {
  std::string id;
  int event = 0;
  ErrorCategory error_category = ErrorCategory::kNone;
  int error_code = 0;
  base::Version next_version;
};

class UpdateClient : public base::RefCounted<UpdateClient> {
 public:
  using CrxDataCallback =
      base::OnceCallback<std::vector<std::optional<CrxComponent>>(
          const std::vector<std::string>& ids)>;
  using CrxStateChangeCallback =
      base::RepeatingCallback<void(const CrxUpdateItem& item)>;
  using Callback = base::OnceCallback<void(Error error)>;

  enum class Events {
    COMPONENT_CHECKING_FOR_UPDATES = 1,
    COMPONENT_WAIT = 2,
    COMPONENT_UPDATE_FOUND = 3,
    COMPONENT_UPDATE_DOWNLOADING = 4,
    COMPONENT_UPDATE_READY = 5,
    COMPONENT_ALREADY_UP_TO_DATE = 6,
    COMPONENT_UPDATED = 7,
    COMPONENT_UPDATE_ERROR = 8,
  };

  class Observer : public base::CheckedObserver {
   public:
    virtual void OnEvent(Events event, const std::string& id) = 0;
  };

  UpdateClient(const UpdateClient&) = delete;
  UpdateClient& operator=(const UpdateClient&) = delete;

  virtual void AddObserver(Observer* observer) = 0;
  virtual void RemoveObserver(Observer* observer) = 0;

  // Queues a run for `ids`. `crx_data_callback` is asked for their
  // registration data when the run starts; `callback` gets NONE when every
  // component ended up to date or updated, UPDATE_CHECK_ERROR when the check
  // failed, RETRY_LATER while the server asked to wait (background runs),
  // COMPONENT_UPDATE_FAILED when one component failed to download, unpack or
  // install (its state and one log line say why).
  virtual void Update(const std::vector<std::string>& ids,
                      CrxDataCallback crx_data_callback,
                      CrxStateChangeCallback crx_state_change_callback,
                      bool is_foreground,
                      Callback callback) = 0;

  // Whether a queued or running run covers `id`.
  virtual bool IsUpdating(const std::string& id) const = 0;

  // The last state of `id` in a run (its next version once updated); false
  // when no run covered it.
  virtual bool GetCrxUpdateState(const std::string& id,
                                 CrxUpdateItem* item) const = 0;

 protected:
  friend class base::RefCounted<UpdateClient>;
  UpdateClient() = default;
  virtual ~UpdateClient() = default;
};

using UpdateClientFactoryFunction =
    scoped_refptr<UpdateClient> (*)(scoped_refptr<Configurator> config);

// The update client of the browser: the embedder's factory when one is set,
// else MakeDefaultUpdateClient().
scoped_refptr<UpdateClient> UpdateClientFactory(
    scoped_refptr<Configurator> config);
// REQUIRES: called before the first UpdateClientFactory(), on the main thread.
void SetUpdateClientFactory(UpdateClientFactoryFunction factory);

}  // namespace update_client

#endif  // STANDIN_COMPONENTS_UPDATE_CLIENT_UPDATE_CLIENT_H_
