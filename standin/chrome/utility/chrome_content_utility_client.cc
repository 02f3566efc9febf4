/*
 * Offers the image decoder's factory to the utility process, which creates the service on its main
 * thread.
 */
#include "chrome/utility/chrome_content_utility_client.h"

#include "mojo/public/cpp/bindings/service_factory.h"
#include "services/data_decoder/image_decoder_impl.h"

void ChromeContentUtilityClient::RegisterMainThreadServices(
    mojo::ServiceFactory& services) {
  services.Add(&data_decoder::ImageDecoderImpl::Create);
}
