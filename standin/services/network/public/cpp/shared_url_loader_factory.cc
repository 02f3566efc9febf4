/*
 * Carries out one HTTP or HTTPS request synchronously with libcurl and reports it as a net error,
 * the headers and a body. FetchBlocking() checks the URL and headers, sets up a handle for this
 * call alone, and performs it; libcurl then calls back into a Transfer on the same stack, which
 * gathers headers and body. Afterwards the outcome is judged in a fixed order: size limit, curl
 * code, then status. Calls share no state except the one-time global initialisation, so several
 * may run at once.
 */
#include "services/network/public/cpp/shared_url_loader_factory.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>
#include <string_view>

#include "base/memory/ref_counted.h"
#include "net/base/net_errors.h"
#include "net/http/http_util.h"

namespace network {

namespace {

constexpr long kConnectTimeoutSeconds = 30;
constexpr long kTotalTimeoutSeconds = 300;
constexpr long kMaxRedirects = 5;

// The explicit length 3 matters: built from the literal alone, the view would end at the NUL, and
// NUL itself would not be searched for.
bool IsSafeHeaderText(std::string_view text) {
  return text.find_first_of(std::string_view("\r\n\0", 3)) ==
         std::string_view::npos;
}

struct Transfer {
  size_t max_body_size = 0;
  const std::atomic<bool>* cancelled = nullptr;
  bool too_big = false;
  std::string body;
  std::string raw_headers;
};

size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  const size_t bytes = size * count;
  // A body of exactly max_body_size passes. With a limit of 4, a first chunk of 5 bytes gives 0 +
  // 5 > 4, so nothing is stored and the flag tells FetchBlocking() why curl stopped.
  if (transfer->body.size() + bytes > transfer->max_body_size) {
    transfer->too_big = true;
    return 0;  // Aborts the transfer.
  }
  transfer->body.append(data, bytes);
  return bytes;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  const std::string_view line(data, size * count);
  // Each response of a redirect chain starts anew; the last one counts.
  if (line.starts_with("HTTP/")) {
    // For a 302 followed by a 200, only the 200's lines remain, so the parsed headers belong to
    // the response whose body is kept.
    transfer->raw_headers.clear();
  }
  transfer->raw_headers.append(line);
  return size * count;
}

// Nonzero aborts the transfer.
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  auto* transfer = static_cast<Transfer*>(user);
  // Polled on the fetching thread while another thread sets the flag, hence the atomic. The flag
  // must outlive the fetch.
  return transfer->cancelled && transfer->cancelled->load() ? 1 : 0;
}

struct CurlDeleter {
  void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct SlistDeleter {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

}  // namespace

// Takes an int so that the header need not include curl. Codes not listed become ERR_FAILED; that
// includes the write error caused by OnBody() refusing data, which is why FetchBlocking() looks at
// too_big first.
int NetErrorFromCurlCode(int curl_code) {
  switch (static_cast<CURLcode>(curl_code)) {
    case CURLE_OK:
      return net::OK;
    case CURLE_COULDNT_CONNECT:
      return net::ERR_CONNECTION_REFUSED;
    case CURLE_COULDNT_RESOLVE_HOST:
      return net::ERR_NAME_NOT_RESOLVED;
    case CURLE_OPERATION_TIMEDOUT:
      return net::ERR_TIMED_OUT;
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
      return net::ERR_INVALID_URL;
    case CURLE_TOO_MANY_REDIRECTS:
      return net::ERR_UNSAFE_REDIRECT;
    case CURLE_ABORTED_BY_CALLBACK:
      return net::ERR_ABORTED;
    case CURLE_PARTIAL_FILE:
      return net::ERR_CONTENT_LENGTH_MISMATCH;
    case CURLE_GOT_NOTHING:
      return net::ERR_EMPTY_RESPONSE;
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
      return net::ERR_CONNECTION_RESET;
    case CURLE_WEIRD_SERVER_REPLY:
      return net::ERR_INVALID_HTTP_RESPONSE;
    case CURLE_PEER_FAILED_VERIFICATION:
      return net::ERR_CERT_AUTHORITY_INVALID;
    case CURLE_SSL_CONNECT_ERROR:
      return net::ERR_SSL_PROTOCOL_ERROR;
    default:
      return net::ERR_FAILED;
  }
}

SharedURLLoaderFactory::FetchResult::FetchResult() = default;
SharedURLLoaderFactory::FetchResult::FetchResult(FetchResult&&) = default;
SharedURLLoaderFactory::FetchResult&
SharedURLLoaderFactory::FetchResult::operator=(FetchResult&&) = default;
SharedURLLoaderFactory::FetchResult::~FetchResult() = default;

SharedURLLoaderFactory::SharedURLLoaderFactory() = default;
SharedURLLoaderFactory::~SharedURLLoaderFactory() = default;

// static
scoped_refptr<SharedURLLoaderFactory> SharedURLLoaderFactory::Create() {
  static std::once_flag once;
  // curl_global_init() must not race with itself or other curl use, so the first caller runs it
  // and concurrent callers wait until it is done.
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  // The constructor is protected, so base::MakeRefCounted() could not call it; the new expression
  // here can.
  return base::WrapRefCounted(new SharedURLLoaderFactory());
}

SharedURLLoaderFactory::FetchResult SharedURLLoaderFactory::FetchBlocking(
    const Fetch& fetch) {
  FetchResult result;
  const GURL& url = fetch.request.url;
  if (!url.is_valid() || !(url.SchemeIs("http") || url.SchemeIs("https"))) {
    result.net_error = net::ERR_INVALID_URL;
    return result;
  }
  std::unique_ptr<curl_slist, SlistDeleter> header_list;
  // Appends one header line to header_list, or returns false and leaves the list as it was.
  auto add_header = [&](std::string_view name, std::string_view value) {
    // A line break in a value would end the header early: "a\r\nB: 1" would go out as two headers.
    // An empty name is refused too.
    if (!IsSafeHeaderText(name) || !IsSafeHeaderText(value) || name.empty()) {
      return false;
    }
    // "Name;" is how libcurl sends a header with an empty value.
    const std::string line = value.empty()
                                 ? std::string(name) + ";"
                                 : std::string(name) + ": " + std::string(value);
    // curl returns the head of the list, usually the same pointer it was given. release() must
    // come first, or reset() would free the very list it is about to hold.
    header_list.reset(curl_slist_append(header_list.release(), line.c_str()));
    return true;
  };
  for (const auto& [name, value] : fetch.request.headers.GetHeaderVector()) {
    if (!add_header(name, value)) {
      result.net_error = net::ERR_INVALID_ARGUMENT;
      return result;
    }
  }
  if (!fetch.upload_content_type.empty() &&
      !add_header("Content-Type", fetch.upload_content_type)) {
    result.net_error = net::ERR_INVALID_ARGUMENT;
    return result;
  }

  std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
  if (!curl) {
    result.net_error = net::ERR_FAILED;
    return result;
  }
  // curl keeps only the address of this object for its callbacks; it stays valid because
  // curl_easy_perform() returns before this frame ends.
  Transfer transfer;
  transfer.max_body_size = fetch.max_body_size;
  transfer.cancelled = fetch.cancelled;
  CURL* handle = curl.get();
  curl_easy_setopt(handle, CURLOPT_URL, url.spec().c_str());
  curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
  // The scheme check at the top sees only the first URL; this applies the same limit to each
  // redirect target. A hop to another scheme ends as ERR_INVALID_URL.
  curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION,
                   fetch.raw_response ? 0L : 1L);
  curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMaxRedirects);
  std::unique_ptr<curl_slist, SlistDeleter> connect_to;
  for (const std::string& entry : fetch.connect_to) {
    connect_to.reset(curl_slist_append(connect_to.release(), entry.c_str()));
  }
  if (connect_to) {
    curl_easy_setopt(handle, CURLOPT_CONNECT_TO, connect_to.get());
  }
  if (fetch.cancelled) {
    // curl leaves progress reporting off by default, and OnProgress() would then not be called.
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &OnProgress);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &transfer);
  }
  curl_blob ca_blob{};
  if (!fetch.ca_certificates.empty()) {
    ca_blob.data = const_cast<char*>(fetch.ca_certificates.data());
    ca_blob.len = fetch.ca_certificates.size();
    // NOCOPY makes curl read the PEM text in place, so `fetch` must stay unchanged until the
    // transfer ends.
    ca_blob.flags = CURL_BLOB_NOCOPY;
    curl_easy_setopt(handle, CURLOPT_CAINFO_BLOB, &ca_blob);
  }
  curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
  curl_easy_setopt(handle, CURLOPT_TIMEOUT, kTotalTimeoutSeconds);
  // Keeps curl from using signals for timeouts, which would affect the whole process when fetches
  // run on several threads.
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &OnBody);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, &OnHeader);
  curl_easy_setopt(handle, CURLOPT_HEADERDATA, &transfer);
  if (header_list) {
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, header_list.get());
  }
  if (fetch.request.method == "POST") {
    curl_easy_setopt(handle, CURLOPT_POST, 1L);
    // curl does not copy the body, it reads it from `fetch` during the transfer. The explicit size
    // lets a body containing NUL bytes go out whole.
    curl_easy_setopt(handle, CURLOPT_POSTFIELDS, fetch.upload_body.data());
    curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE,
                     static_cast<curl_off_t>(fetch.upload_body.size()));
  } else if (fetch.request.method != "GET") {
    // The comparison is exact, so "HEAD" or a lower-case "post" is refused here, before anything
    // is sent.
    result.net_error = net::ERR_INVALID_ARGUMENT;
    return result;
  }

  const CURLcode code = curl_easy_perform(handle);
  // Done before the error checks so that failures keep their headers: a 503 still delivers its
  // Retry-After.
  if (!transfer.raw_headers.empty()) {
    result.headers = base::MakeRefCounted<net::HttpResponseHeaders>(
        net::HttpUtil::AssembleRawHeaders(transfer.raw_headers));
  }
  if (transfer.too_big) {
    result.net_error = net::ERR_FILE_TOO_BIG;
    return result;
  }
  if (code != CURLE_OK) {
    result.net_error = NetErrorFromCurlCode(code);
    return result;
  }
  // Must be a long, because curl_easy_getinfo() writes through an untyped pointer.
  long status = 0;
  curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
  if (fetch.raw_response && !result.headers) {
    result.net_error = net::ERR_EMPTY_RESPONSE;
    return result;
  }
  // 200 and 299 pass, 304 fails. The gathered body is not copied to the result, so a failure
  // carries an empty one.
  if (!fetch.raw_response && (status < 200 || status > 299)) {
    result.net_error = net::ERR_HTTP_RESPONSE_CODE_FAILURE;
    return result;
  }
  result.net_error = net::OK;
  result.body = std::move(transfer.body);
  return result;
}

bool SharedURLLoaderFactory::BindURLLoaderFactory(
    mojo::PendingReceiver<mojom::URLLoaderFactory>) {
  // False sends SimpleURLLoader::Start() down the FetchBlocking() path; the unused receiver closes
  // with the call.
  return false;
}

}  // namespace network
