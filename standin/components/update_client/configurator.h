// The settings of one update client: who asks (product id and browser
// version), where (the update URLs), how often, and through which network
// factory. The embedder builds one and shares it; it never changes after.
//
//   auto config = base::MakeRefCounted<Configurator>(params);
//   config->UpdateUrl();  // {"http://127.0.0.1:8080/update"}
//
// Threading: immutable, so any sequence may read it.

#ifndef STANDIN_COMPONENTS_UPDATE_CLIENT_CONFIGURATOR_H_
#define STANDIN_COMPONENTS_UPDATE_CLIENT_CONFIGURATOR_H_

#include <string>
#include <vector>

#include "base/memory/ref_counted.h"
#include "base/memory/scoped_refptr.h"
#include "base/time/time.h"
#include "base/version.h"
#include "url/gurl.h"

namespace base {
class CommandLine;
}

namespace network {
class SharedURLLoaderFactory;
}

namespace update_client {

class Configurator : public base::RefCountedThreadSafe<Configurator> {
 public:
  struct Params {
    Params();
    Params(const Params&);
    ~Params();

    std::string prod_id;
    base::Version browser_version;
    std::vector<GURL> update_urls;
    base::TimeDelta initial_delay = base::Seconds(60);
    base::TimeDelta next_check_delay = base::Hours(5);
    scoped_refptr<network::SharedURLLoaderFactory> url_loader_factory;
  };

  explicit Configurator(Params params);
  Configurator(const Configurator&) = delete;
  Configurator& operator=(const Configurator&) = delete;

  const std::string& GetProdId() const { return params_.prod_id; }
  const base::Version& GetBrowserVersion() const {
    return params_.browser_version;
  }
  // Empty when no valid source is set: every check then fails.
  const std::vector<GURL>& UpdateUrl() const { return params_.update_urls; }
  base::TimeDelta InitialDelay() const { return params_.initial_delay; }
  base::TimeDelta NextCheckDelay() const { return params_.next_check_delay; }
  scoped_refptr<network::SharedURLLoaderFactory> GetURLLoaderFactory() const;

 private:
  friend class base::RefCountedThreadSafe<Configurator>;
  ~Configurator();

  const Params params_;
};

// The update URL of the "component-updater" switch: the value of its first
// "url-source=" option; an invalid GURL when there is none.
GURL GetUpdateUrlFromCommandLine(const base::CommandLine& command_line);

}  // namespace update_client

#endif  // STANDIN_COMPONENTS_UPDATE_CLIENT_CONFIGURATOR_H_
