/*
 * Holds one partition's cookies, local storage and network objects, and clears the first two by
 * data type and filter. The cookie manager is made with the partition, while the network context,
 * the loader factory and each storage area are made on first request and reused afterwards.
 * ClearData judges cookies by their host and storage areas by their key. The storage area itself
 * is a plain in-memory map from key to value.
 */
#include "content/public/browser/storage_partition.h"

#include "content/public/browser/browser_context.h"
#include "content/public/browser/browsing_data_filter_builder.h"
#include "content/public/browser/browsing_data_remover.h"
#include "content/public/browser/site_instance.h"
#include "net/http/transport_security_state.h"
#include "services/network/cookie_manager.h"
#include "services/network/host_resolver_rules.h"
#include "services/network/network_context.h"
#include "services/network/public/cpp/shared_url_loader_factory.h"

namespace content {

namespace {

// Read when a partition first builds its network context, so a factory set later does not reach
// contexts that already exist.
StoragePartition::TransportSecurityStateFactory
    g_transport_security_state_factory = nullptr;

}  // namespace

// static
void StoragePartition::SetEmbedderTransportSecurityStateFactory(
    TransportSecurityStateFactory factory) {
  g_transport_security_state_factory = factory;
}

network::NetworkContext* StoragePartition::GetNetworkContext() {
  // Checked first, so a test's context takes over even when a real one has already been built.
  if (network_context_for_testing_) {
    return network_context_for_testing_;
  }
  if (!network_context_) {
    network_context_ = std::make_unique<network::NetworkContext>(
        network::HostResolverRules::FromCommandLine(),
        g_transport_security_state_factory
            ? g_transport_security_state_factory()
            : nullptr);
  }
  return network_context_.get();
}

StoragePartition::StoragePartition(const StoragePartitionConfig& config)
    : config_(config),
      cookie_manager_(std::make_unique<network::CookieManager>()) {}

StoragePartition::~StoragePartition() = default;

network::mojom::CookieManager*
StoragePartition::GetCookieManagerForBrowserProcess() {
  return cookie_manager_.get();
}

blink::mojom::StorageArea* StoragePartition::GetLocalStorageArea(
    const blink::StorageKey& storage_key) {
  // Indexing inserts a null entry for a new key, and the reference lets the new area land in that
  // same entry. The returned pointer is good until ClearData erases the entry or the partition
  // goes.
  std::unique_ptr<blink::mojom::StorageArea>& area =
      local_storage_[storage_key];
  if (!area) {
    area = std::make_unique<blink::mojom::StorageArea>();
  }
  return area.get();
}

// Without a filter, everything of the types chosen in the mask goes.
void StoragePartition::ClearData(uint64_t remove_mask,
                                 const BrowsingDataFilterBuilder* filter) {
  if (remove_mask & BrowsingDataRemover::DATA_TYPE_COOKIES) {
    cookie_manager_->DeleteCookiesMatching(
        [filter](const net::CanonicalCookie& cookie) {
          if (!filter) {
            return true;
          }
          std::string_view domain = cookie.Domain();
          if (cookie.IsDomainCookie()) {
            domain.remove_prefix(1);
          }
          const std::string host(domain);
          // The domain carries no scheme, so both are tried, and a filter that matches just one of
          // the two URLs still selects the cookie.
          return filter->MatchesURL(GURL("https://" + host + "/")) ||
                 filter->MatchesURL(GURL("http://" + host + "/"));
        });
  }
  if (remove_mask & BrowsingDataRemover::DATA_TYPE_LOCAL_STORAGE) {
    // Erasing an entry destroys its area, so pointers handed out earlier by GetLocalStorageArea
    // for that key must not be used afterwards.
    std::erase_if(local_storage_, [filter](const auto& entry) {
      if (!filter) {
        return true;
      }
      const blink::StorageKey& key = entry.first;
      // For example, data of embed.test kept under shop.test goes when the filter matches
      // shop.test, while data shop.test keeps under itself stays because both sites are equal.
      if (filter->GetOriginMatchingMode() ==
          BrowsingDataFilterBuilder::OriginMatchingMode::kThirdPartiesOnly) {
        // Only what third parties keep under the listed top-level sites.
        return net::SchemefulSite(key.origin()) != key.top_level_site() &&
               filter->MatchesURL(key.top_level_site().GetURL());
      }
      // In the other modes the origin that owns the data decides, whatever top-level site it was
      // kept under.
      return filter->MatchesURL(key.origin().GetURL());
    });
  }
}

// static
scoped_refptr<SiteInstance> SiteInstance::CreateForURL(BrowserContext* context,
                                                       const GURL& url) {
  return base::WrapRefCounted(new SiteInstance(context, url));
}

// `context` must not be null: it is asked here whether it is off the record.
SiteInstance::SiteInstance(BrowserContext* context, GURL site_url)
    : context_(context),
      site_url_(std::move(site_url)),
      config_(StoragePartitionConfig::Create("", "",
                                             context->IsOffTheRecord())) {}

SiteInstance::~SiteInstance() = default;

scoped_refptr<network::SharedURLLoaderFactory>
StoragePartition::GetURLLoaderFactoryForBrowserProcess() {
  if (!browser_process_factory_) {
    browser_process_factory_ = network::SharedURLLoaderFactory::Create();
  }
  return browser_process_factory_;
}

}  // namespace content

namespace blink::mojom {

StorageArea::StorageArea() = default;
StorageArea::~StorageArea() = default;

void StorageArea::Put(const std::string& key, const std::string& value) {
  entries_[key] = value;
}

// The callback runs before this returns and gets copies, so it may change the area without
// disturbing the list it holds.
void StorageArea::GetAll(GetAllCallback callback) {
  std::vector<KeyValuePtr> all;
  for (const auto& [key, value] : entries_) {
    all.push_back(std::make_unique<KeyValue>(KeyValue{key, value}));
  }
  std::move(callback).Run(std::move(all));
}

void StorageArea::DeleteAll() {
  entries_.clear();
}

}  // namespace blink::mojom
