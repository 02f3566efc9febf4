// The state of one update run: its settings, the components it covers and
// what each one's check and update found.
//
//   auto context = base::MakeRefCounted<UpdateContext>(config, true, false);
//   context->components[id].crx_component = crx;
//
// Threading: the update client's sequence.

#ifndef STANDIN_COMPONENTS_UPDATE_CLIENT_UPDATE_CONTEXT_H_
#define STANDIN_COMPONENTS_UPDATE_CLIENT_UPDATE_CONTEXT_H_

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/memory/ref_counted.h"
#include "base/memory/scoped_refptr.h"
#include "base/version.h"
#include "components/update_client/configurator.h"
#include "components/update_client/crx_component.h"

namespace update_client {

// One component's record in a run.
struct Component {
  Component();
  Component(const Component&);
  Component& operator=(const Component&);
  ~Component();

  std::string id;
  // The registration data; none when the embedder gave none.
  std::optional<CrxComponent> crx_component;
  base::Version previous_version;
  std::string previous_fp;
};

struct UpdateContext : public base::RefCounted<UpdateContext> {
  UpdateContext(scoped_refptr<Configurator> config,
                bool is_foreground,
                bool is_install);
  UpdateContext(const UpdateContext&) = delete;
  UpdateContext& operator=(const UpdateContext&) = delete;

  const scoped_refptr<Configurator> config;
  const bool is_foreground;
  const bool is_install;
  // Every component of the run, by id.
  std::map<std::string, Component> components;
  // The ids to check, in the order the caller gave them.
  std::vector<std::string> components_to_check_for_updates;

 private:
  friend class base::RefCounted<UpdateContext>;
  ~UpdateContext();
};

}  // namespace update_client

#endif  // STANDIN_COMPONENTS_UPDATE_CLIENT_UPDATE_CONTEXT_H_
