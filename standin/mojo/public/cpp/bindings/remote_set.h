// Several remotes of one interface, owned together and walked in the order
// they were added: a remote whose pipe closes leaves the set.
//
//   mojo::RemoteSet<mojom::Listener> listeners_;
//   listeners_.Add(std::move(pending));
//   for (auto& listener : listeners_) listener->OnChanged(...);
//
// Threading: the sequence the remotes are added on.

#ifndef STANDIN_MOJO_PUBLIC_CPP_BINDINGS_REMOTE_SET_H_
#define STANDIN_MOJO_PUBLIC_CPP_BINDINGS_REMOTE_SET_H_

#include <stdint.h>

#include <map>
#include <memory>
#include <utility>

#include "base/functional/bind.h"
#include "base/memory/weak_ptr.h"
#include "mojo/public/cpp/bindings/pending_remote.h"
#include "mojo/public/cpp/bindings/remote.h"

namespace mojo {

using RemoteSetElementId = uint64_t;

template <typename Interface>
class RemoteSet {
  using Map = std::map<RemoteSetElementId, Remote<Interface>>;

 public:
  // Walks the remotes in ascending id order; `*it` is the remote.
  class Iterator {
   public:
    explicit Iterator(typename Map::iterator it) : it_(it) {}
    Remote<Interface>& operator*() const { return it_->second; }
    Remote<Interface>* operator->() const { return &it_->second; }
    Iterator& operator++() {
      ++it_;
      return *this;
    }
    bool operator==(const Iterator&) const = default;

   private:
    typename Map::iterator it_;
  };

  RemoteSet() = default;
  RemoteSet(const RemoteSet&) = delete;
  RemoteSet& operator=(const RemoteSet&) = delete;
  ~RemoteSet() = default;

  // Ids rise from 1 in the order remotes are added.
  RemoteSetElementId Add(PendingRemote<Interface> pending) {
    const RemoteSetElementId id = next_id_++;
    auto [it, inserted] = remotes_.emplace(id, std::move(pending));
    it->second.set_disconnect_handler(base::BindOnce(
        &RemoteSet::OnDisconnect, weak_factory_.GetWeakPtr(), id));
    return id;
  }
  // Null when the id is not in the set.
  Interface* Get(RemoteSetElementId id) {
    auto it = remotes_.find(id);
    return it == remotes_.end() ? nullptr : it->second.get();
  }
  void Clear() { remotes_.clear(); }

  bool empty() const { return remotes_.empty(); }
  size_t size() const { return remotes_.size(); }
  Iterator begin() { return Iterator(remotes_.begin()); }
  Iterator end() { return Iterator(remotes_.end()); }

 private:
  void OnDisconnect(RemoteSetElementId id) { remotes_.erase(id); }

  RemoteSetElementId next_id_ = 1;
  Map remotes_;
  base::WeakPtrFactory<RemoteSet> weak_factory_{this};
};

}  // namespace mojo

#endif  // STANDIN_MOJO_PUBLIC_CPP_BINDINGS_REMOTE_SET_H_
