#ifndef STANDIN_CHROME_RENDERER_CHROME_CONTENT_RENDERER_CLIENT_H_
#define STANDIN_CHROME_RENDERER_CHROME_CONTENT_RENDERER_CLIENT_H_

#include "content/public/renderer/content_renderer_client.h"

class ChromeContentRendererClient : public content::ContentRendererClient {};

#endif  // STANDIN_CHROME_RENDERER_CHROME_CONTENT_RENDERER_CLIENT_H_
