// Where clipboard data is going to (or came from): the page's address, and
// whether it is off the record and wants to hear when the clipboard
// restricts the transfer.
//
//   ui::DataTransferEndpoint dst(url, {.notify_if_restricted = true});
//
// A plain value.

#ifndef STANDIN_UI_BASE_DATA_TRANSFER_POLICY_DATA_TRANSFER_ENDPOINT_H_
#define STANDIN_UI_BASE_DATA_TRANSFER_POLICY_DATA_TRANSFER_ENDPOINT_H_

#include "url/gurl.h"

namespace ui {

struct DataTransferEndpointOptions {
  bool notify_if_restricted = false;
  bool off_the_record = false;
};

class DataTransferEndpoint {
 public:
  explicit DataTransferEndpoint(const GURL& url,
                                DataTransferEndpointOptions options = {})
      : url_(url), options_(options) {}

  const GURL* GetURL() const { return &url_; }
  bool notify_if_restricted() const { return options_.notify_if_restricted; }
  bool off_the_record() const { return options_.off_the_record; }

 private:
  GURL url_;
  DataTransferEndpointOptions options_;
};

}  // namespace ui

#endif  // STANDIN_UI_BASE_DATA_TRANSFER_POLICY_DATA_TRANSFER_ENDPOINT_H_
