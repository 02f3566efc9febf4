// A navigation handle whose every answer the test sets, for navigations the
// stand-in does not run itself (subframes, aborted or same-document ones).
//
//   content::MockNavigationHandle handle(url, contents);
//   handle.set_is_in_main_frame(false);
//   observer->DidFinishNavigation(&handle);
//
// Threading: the test's thread.

#ifndef STANDIN_CONTENT_PUBLIC_TEST_MOCK_NAVIGATION_HANDLE_H_
#define STANDIN_CONTENT_PUBLIC_TEST_MOCK_NAVIGATION_HANDLE_H_

#include <utility>

#include "base/memory/scoped_refptr.h"
#include "content/browser/renderer_host/navigation_request.h"
#include "content/public/browser/navigation_handle.h"

namespace content {

// Answers each query from a field that starts with a default and, apart from the URL and the tab,
// can be changed by a setter. The setters are independent: none adjusts another field or notifies
// an observer, so the test must set a consistent combination itself before passing the handle on.
class MockNavigationHandle : public NavigationHandle {
 public:
  // A committed navigation of the primary main frame; `contents` outlives
  // the handle.
  MockNavigationHandle(const GURL& url, WebContents* contents)
      : url_(url), contents_(contents) {}

  WebContents* GetWebContents() override { return contents_; }
  const GURL& GetURL() override { return url_; }
  bool IsInMainFrame() const override { return is_in_main_frame_; }
  // Derived from two flags, so clearing either one makes this false. After
  // set_is_in_primary_tree(false) alone, IsInMainFrame() is still true while this is false, as for
  // a prerendered page.
  bool IsInPrimaryMainFrame() const override {
    return is_in_main_frame_ && is_in_primary_tree_;
  }
  bool IsSameDocument() const override { return is_same_document_; }
  bool HasCommitted() const override { return has_committed_; }
  bool IsErrorPage() const override { return is_error_page_; }
  ReloadType GetReloadType() const override { return reload_type_; }
  // Null until a test supplies headers. The pointer is borrowed: the handle keeps its reference
  // until the headers are replaced or the handle is destroyed.
  const net::HttpResponseHeaders* GetResponseHeaders() override {
    return response_headers_.get();
  }
  int GetNetErrorCode() const override { return net_error_code_; }
  int64_t GetNavigationId() const override { return navigation_id_; }
  bool IsDownload() const override { return is_download_; }
  bool IsInFencedFrameTree() const override { return is_in_fenced_frame_tree_; }

  void set_is_in_main_frame(bool value) { is_in_main_frame_ = value; }
  // A main frame of another tree (a prerendered page).
  void set_is_in_primary_tree(bool value) { is_in_primary_tree_ = value; }
  void set_is_same_document(bool value) { is_same_document_ = value; }
  void set_has_committed(bool value) { has_committed_ = value; }
  void set_is_error_page(bool value) { is_error_page_ = value; }
  void set_reload_type(ReloadType type) { reload_type_ = type; }
  void set_response_headers(scoped_refptr<net::HttpResponseHeaders> headers) {
    response_headers_ = std::move(headers);
  }
  // Changes only the code: IsErrorPage() and HasCommitted() keep their values, so a failed
  // navigation needs those set as well.
  void set_net_error_code(int code) { net_error_code_ = code; }
  void set_navigation_id(int64_t id) { navigation_id_ = id; }
  void set_is_download(bool value) { is_download_ = value; }
  // A fenced frame's root; also set_is_in_primary_tree(false).
  void set_is_in_fenced_frame_tree(bool value) {
    // Leaves is_in_primary_tree_ alone, which is why the caller has to clear that flag separately.
    is_in_fenced_frame_tree_ = value;
  }
  const GURL& GetSearchableFormURL() const override {
    return searchable_form_url_;
  }
  const std::string& GetSearchableFormEncoding() const override {
    return searchable_form_encoding_;
  }
  // Sets URL and encoding together so that they stay a pair. References returned earlier by the
  // two getters refer to these same members and see the new values.
  void set_searchable_form(const GURL& url, const std::string& encoding) {
    searchable_form_url_ = url;
    searchable_form_encoding_ = encoding;
  }

 private:
  const GURL url_;
  // Not owned, and never checked for null here.
  WebContents* const contents_;
  bool is_in_main_frame_ = true;
  bool is_in_primary_tree_ = true;
  bool is_same_document_ = false;
  bool has_committed_ = true;
  bool is_error_page_ = false;
  ReloadType reload_type_ = ReloadType::NONE;
  scoped_refptr<net::HttpResponseHeaders> response_headers_;
  // Zero is net::OK, meaning no error.
  int net_error_code_ = 0;
  // Drawn anew for each handle constructed; set_navigation_id() can overwrite it, for instance to
  // make two handles report the same navigation.
  int64_t navigation_id_ = NavigationRequest::CreateUniqueNavigationId();
  bool is_download_ = false;
  bool is_in_fenced_frame_tree_ = false;
  GURL searchable_form_url_;
  std::string searchable_form_encoding_;
};

}  // namespace content

#endif  // STANDIN_CONTENT_PUBLIC_TEST_MOCK_NAVIGATION_HANDLE_H_
