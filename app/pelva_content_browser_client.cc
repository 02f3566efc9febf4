#include "app/pelva_content_browser_client.h"

PelvaContentBrowserClient::PelvaContentBrowserClient() = default;
PelvaContentBrowserClient::~PelvaContentBrowserClient() = default;
