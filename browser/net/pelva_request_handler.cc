/*
 * Takes a request through three stages, each with an ordered list of callbacks. A stage's entry
 * method files the completion callback under the request's identifier, notes the stage in the
 * shared record and starts the list; a callback that pends is later resumed through a bound next
 * callback. The first error, or the end of the list, settles the stage, and the result is posted
 * as a task, not delivered inside the call.
 */
#include "browser/net/pelva_request_handler.h"

#include <string_view>
#include <utility>

#include "base/functional/bind.h"
#include "base/location.h"
#include "base/task/sequenced_task_runner.h"
#include "browser/net/pelva_ad_block_csp_network_delegate_helper.h"
#include "browser/net/pelva_ad_block_tp_network_delegate_helper.h"
#include "browser/net/pelva_privacy_network_delegate_helpers.h"
#include "browser/net/pelva_reduce_language_network_delegate_helper.h"
#include "browser/net/pelva_static_redirect_network_delegate_helper.h"
#include "components/pelva_palisar/core/common/features.h"
#include "net/base/net_errors.h"
#include "url/gurl.h"

namespace pelva {

namespace {

// Applies to the first two stages only; OnHeadersReceived does not consult it.
bool IsSkippedScheme(const GURL& url) {
  return url.SchemeIs("chrome-extension") || url.SchemeIs("chrome");
}

}  // namespace

PelvaRequestHandler::CallbackLists::CallbackLists() = default;
PelvaRequestHandler::CallbackLists::CallbackLists(CallbackLists&&) = default;
PelvaRequestHandler::CallbackLists&
PelvaRequestHandler::CallbackLists::operator=(CallbackLists&&) = default;
PelvaRequestHandler::CallbackLists::~CallbackLists() = default;

PelvaRequestHandler::PelvaRequestHandler(
    const pelva_palisar::VremmingSessionTokens* tokens) {
  SetupCallbacks(tokens);
}

// Takes ready-made lists in place of the built-in ones; SetupCallbacks is not run, so no feature
// switch affects them.
PelvaRequestHandler::PelvaRequestHandler(CallbackLists lists)
    : lists_(std::move(lists)) {}

PelvaRequestHandler::~PelvaRequestHandler() {
  // A callback that pended may still hold a next callback; with the weak pointers gone, running it
  // does nothing. Completion callbacks still waiting are then dropped without being run.
  weak_factory_.InvalidateWeakPtrs();
  callbacks_.clear();
}

// The order of insertion is the order of running, and an error from one callback keeps the later
// ones from running. Features are read once, at construction, so a disabled one costs nothing per
// request.
void PelvaRequestHandler::SetupCallbacks(
    const pelva_palisar::VremmingSessionTokens* tokens) {
  namespace features = pelva_palisar::features;
  lists_.before_url_request.push_back(
      base::BindRepeating(&OnBeforeURLRequestQueryFilter));
  lists_.before_url_request.push_back(
      base::BindRepeating(&OnBeforeURLRequestAdBlockTP));
  lists_.before_url_request.push_back(
      base::BindRepeating(&OnBeforeURLRequestStaticRedirect));

  lists_.before_start_transaction.push_back(
      base::BindRepeating(&OnBeforeStartTransactionCapReferrer));
  if (base::FeatureList::IsEnabled(features::kPelvaGlobalPrivacyControl)) {
    lists_.before_start_transaction.push_back(
        base::BindRepeating(&OnBeforeStartTransactionGlobalPrivacyControl));
  }
  lists_.before_start_transaction.push_back(
      base::BindRepeating(&OnBeforeStartTransactionServiceKey));
  // Placed last, so it sees the headers as the earlier callbacks left them and keeps an
  // Accept-Language they may have set. The tokens are bound as a plain pointer, without ownership.
  if (base::FeatureList::IsEnabled(features::kPelvaReduceLanguage)) {
    lists_.before_start_transaction.push_back(base::BindRepeating(
        &OnBeforeStartTransactionReduceLanguage, tokens));
  }

  if (base::FeatureList::IsEnabled(features::kPelvaAdblockCspRules)) {
    lists_.headers_received.push_back(
        base::BindRepeating(&OnHeadersReceived_AdBlockCspWork));
  }
}

int PelvaRequestHandler::OnBeforeURLRequest(
    std::shared_ptr<PelvaRequestInfo> ctx,
    net::CompletionOnceCallback callback,
    GURL* new_url) {
  // Returning net::OK here means the completion callback is never run; the caller carries on at
  // once.
  if (lists_.before_url_request.empty() || IsSkippedScheme(ctx->request_url)) {
    return net::OK;
  }
  // Written only when the list has finished, so the caller's pointer must stay valid until the
  // completion callback runs.
  ctx->new_url = new_url;
  ctx->event_type = EventType::kBeforeURLRequest;
  // Must be filed before the list starts, since RunNextCallback gives up on a request with no
  // entry. Nothing here rewinds the record's index, so the record has to arrive with it at the
  // first callback to run.
  callbacks_[ctx->request_identifier] = std::move(callback);
  RunNextCallback(ctx);
  return net::ERR_IO_PENDING;
}

int PelvaRequestHandler::OnBeforeStartTransaction(
    std::shared_ptr<PelvaRequestInfo> ctx,
    net::CompletionOnceCallback callback,
    net::HttpRequestHeaders* headers) {
  if (lists_.before_start_transaction.empty() ||
      IsSkippedScheme(ctx->request_url)) {
    return net::OK;
  }
  ctx->event_type = EventType::kBeforeStartTransaction;
  ctx->headers = headers;
  callbacks_[ctx->request_identifier] = std::move(callback);
  RunNextCallback(ctx);
  return net::ERR_IO_PENDING;
}

int PelvaRequestHandler::OnHeadersReceived(
    std::shared_ptr<PelvaRequestInfo> ctx,
    net::CompletionOnceCallback callback,
    const net::HttpResponseHeaders* original_response_headers,
    scoped_refptr<net::HttpResponseHeaders>* override_response_headers,
    GURL* allowed_unsafe_redirect_url) {
  // Done ahead of the early return, so it takes effect even when the list is empty. Without a tab
  // origin there is nothing to judge third parties against.
  if (!ctx->tab_origin.is_empty()) {
    RemoveThirdPartyHSTSHeaders(ctx->request_url, ctx->tab_origin,
                                original_response_headers,
                                override_response_headers);
  }
  // Internal pages always answer on a later task, even with no callbacks,
  // so that their loads take the same asynchronous path.
  if (lists_.headers_received.empty() && !ctx->request_url.SchemeIs("chrome")) {
    return net::OK;
  }
  callbacks_[ctx->request_identifier] = std::move(callback);
  ctx->event_type = EventType::kHeadersReceived;
  ctx->original_response_headers = original_response_headers;
  ctx->override_response_headers = override_response_headers;
  ctx->allowed_unsafe_redirect_url = allowed_unsafe_redirect_url;
  RunNextCallback(ctx);
  return net::ERR_IO_PENDING;
}

// Forgets the request, so that a callback resuming after this finds no entry and stops. Erasing an
// identifier that was never filed does nothing.
void PelvaRequestHandler::OnURLRequestDestroyed(
    std::shared_ptr<PelvaRequestInfo> ctx) {
  callbacks_.erase(ctx->request_identifier);
}

ResponseCallback PelvaRequestHandler::MakeNextCallback(
    std::shared_ptr<PelvaRequestInfo> ctx) {
  // The bound record stays alive for as long as a pending callback holds this, whereas the handler
  // is held only weakly.
  return base::BindRepeating(&PelvaRequestHandler::RunNextCallback,
                             weak_factory_.GetWeakPtr(), ctx);
}

void PelvaRequestHandler::RunNextCallback(
    std::shared_ptr<PelvaRequestInfo> ctx) {
  // The request may have been destroyed while a callback was pending.
  if (!callbacks_.contains(ctx->request_identifier)) {
    return;
  }
  // The next callback takes no arguments, so an error found after pending arrives through the
  // record.
  if (ctx->pending_error) {
    // The stage is over: the rest of the list must not run after its result
    // was handed on.
    RunCallbackForRequestIdentifier(ctx->request_identifier,
                                    *ctx->pending_error);
    return;
  }

  // Runs the list from the record's index; answers whether the stage ended
  // here (an error, or a callback that pends).
  auto run_list = [&](const auto& list, auto&& invoke) {
    while (ctx->next_url_request_index < list.size()) {
      // The index moves on before the call, so a resumed list starts after the callback that
      // pended: if the one at 1 pends, the next run begins at 2.
      const auto& callback = list[ctx->next_url_request_index++];
      const int rv = invoke(callback, MakeNextCallback(ctx));
      // Nothing is posted here; the stage stays open until the next callback is run.
      if (rv == net::ERR_IO_PENDING) {
        return true;
      }
      if (rv != net::OK) {
        RunCallbackForRequestIdentifier(ctx->request_identifier, rv);
        return true;
      }
    }
    return false;
  };

  switch (ctx->event_type) {
    case EventType::kBeforeURLRequest: {
      if (run_list(lists_.before_url_request,
                   [&](const OnBeforeURLRequestCallback& callback,
                       const ResponseCallback& next) {
                     return callback.Run(next, ctx);
                   })) {
        return;
      }
      // The new address is stored before the result is posted, so it is in place when the caller's
      // completion callback runs. An unchanged address is not written, and so does not look like a
      // redirect.
      if (!ctx->new_url_spec.empty() &&
          ctx->new_url_spec != ctx->request_url.spec() && ctx->new_url) {
        *ctx->new_url = GURL(ctx->new_url_spec);
      }
      int rv = net::OK;
      // A callback can mark the request as blocked and still return net::OK, so the verdict is
      // read only after the whole list. An ad-blocked request with mock data goes on with net::OK;
      // without it, the request fails.
      if (ctx->blocked_by == BlockedBy::kAdBlocked) {
        rv = ctx->mock_data_url.empty() ? net::ERR_BLOCKED_BY_CLIENT : net::OK;
      } else if (ctx->blocked_by == BlockedBy::kOtherBlocked) {
        rv = net::ERR_BLOCKED_BY_CLIENT;
      }
      RunCallbackForRequestIdentifier(ctx->request_identifier, rv);
      return;
    }
    case EventType::kBeforeStartTransaction:
      if (run_list(lists_.before_start_transaction,
                   [&](const OnBeforeStartTransactionCallback& callback,
                       const ResponseCallback& next) {
                     return callback.Run(ctx->headers, next, ctx);
                   })) {
        return;
      }
      break;
    case EventType::kHeadersReceived:
      if (run_list(lists_.headers_received,
                   [&](const OnHeadersReceivedCallback& callback,
                       const ResponseCallback& next) {
                     return callback.Run(ctx->original_response_headers,
                                         ctx->override_response_headers,
                                         ctx->allowed_unsafe_redirect_url,
                                         next, ctx);
                   })) {
        return;
      }
      break;
    case EventType::kUnknownEventType:
      break;
  }
  // Reached when a list ran to its end without an error, or was empty, as for an internal page in
  // OnHeadersReceived.
  RunCallbackForRequestIdentifier(ctx->request_identifier, net::OK);
}

void PelvaRequestHandler::RunCallbackForRequestIdentifier(
    uint64_t request_identifier,
    int rv) {
  auto it = callbacks_.find(request_identifier);
  // Moving the callback out below leaves a null one in the map, so a second result for the same
  // stage stops here. The entry itself stays until the next stage overwrites it or the request is
  // destroyed.
  if (it == callbacks_.end() || !it->second) {
    return;
  }
  // Posted because the list may finish inside the entry method, which has yet to return
  // net::ERR_IO_PENDING; a direct call would complete the stage before the caller knew it was
  // pending.
  base::SequencedTaskRunner::GetCurrentDefault()->PostTask(
      FROM_HERE, base::BindOnce(std::move(it->second), rv));
}

}  // namespace pelva
