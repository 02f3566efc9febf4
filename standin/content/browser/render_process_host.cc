/*
 * Keeps a list of the live RenderProcessHost objects: the constructor takes the next id and adds
 * the host, the destructor removes it, and the static lookups read that list.
 */
#include "content/public/browser/render_process_host.h"

#include <algorithm>

#include "base/no_destructor.h"

namespace content {

namespace {

std::vector<RenderProcessHost*>& Hosts() {
  static base::NoDestructor<std::vector<RenderProcessHost*>> hosts;
  return *hosts;
}

// Starts at 1, which leaves 0 for "no process", as CreateSubresourceFactory() passes it.
int g_next_id = 1;

}  // namespace

RenderProcessHost::RenderProcessHost() : id_(g_next_id++) {
  Hosts().push_back(this);
}

RenderProcessHost::~RenderProcessHost() {
  std::erase(Hosts(), this);
}

// static
RenderProcessHost::iterator RenderProcessHost::AllHostsIterator() {
  return iterator(Hosts());
}

// static
RenderProcessHost* RenderProcessHost::FromID(int id) {
  for (RenderProcessHost* host : Hosts()) {
    if (host->GetID() == id) {
      return host;
    }
  }
  return nullptr;
}

}  // namespace content
