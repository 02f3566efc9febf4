/*
 * Decodes an image in a separate utility process and reports back through a callback. Each call
 * makes a DecodeRequest that holds both pipe ends and owns itself: Start sends the bytes, and
 * Finish, reached from the answer or from either pipe's disconnect, runs the callback and
 * schedules the deletion.
 */
#include "services/data_decoder/public/cpp/decode_image.h"

#include <memory>
#include <utility>

#include "base/functional/bind.h"
#include "base/task/sequenced_task_runner.h"
#include "content/public/browser/service_process_host.h"
#include "mojo/public/cpp/bindings/receiver.h"
#include "mojo/public/cpp/bindings/remote.h"

namespace data_decoder {

namespace {

// One decode: the connection to its utility and the caller's callback,
// answered once, by the result or by the utility's end.
class DecodeRequest : public mojom::ImageDecoderClient {
 public:
  explicit DecodeRequest(DecodeImageCallback callback)
      : callback_(std::move(callback)) {}

  static void Start(std::unique_ptr<DecodeRequest> owned,
                    std::vector<uint8_t> bytes,
                    mojom::ImageCodec codec,
                    bool shrink_to_fit,
                    int64_t max_size_in_bytes) {
    DecodeRequest* request = owned.release();  // deleted by Finish()
    // Binds decoder_, which has to happen before a disconnect handler is set or a call is made on
    // it.
    content::ServiceProcessHost::Launch(
        request->decoder_.BindNewPipeAndPassReceiver(),
        content::ServiceProcessHost::Options().WithDisplayName(
            u"Image decoder"));
    // Unretained holds because the pipes are members: they go with the request, and their handlers
    // with them.
    request->decoder_.set_disconnect_handler(base::BindOnce(
        &DecodeRequest::Finish, base::Unretained(request), SkBitmap()));
    mojo::PendingRemote<mojom::ImageDecoderClient> client =
        request->client_.BindNewPipeAndPassRemote();
    // Covers a decoder that drops the client without answering while its own pipe stays open.
    request->client_.set_disconnect_handler(base::BindOnce(
        &DecodeRequest::Finish, base::Unretained(request), SkBitmap()));
    request->decoder_->DecodeImage(bytes, codec, shrink_to_fit,
                                   max_size_in_bytes, std::move(client));
  }

  // mojom::ImageDecoderClient:
  void OnImageDecoded(const SkBitmap& decoded_image) override {
    Finish(decoded_image);
  }

 private:
  void Finish(const SkBitmap& bitmap) {
    // A disconnect may follow the answer before the posted deletion runs; running the callback
    // left it null, so the second call ends here.
    if (!callback_) {
      return;
    }
    std::move(callback_).Run(bitmap);
    // Not here: a receiver may still be dispatching to this one.
    base::SequencedTaskRunner::GetCurrentDefault()->DeleteSoon(FROM_HERE,
                                                                this);
  }

  mojo::Remote<mojom::ImageDecoder> decoder_;
  mojo::Receiver<mojom::ImageDecoderClient> client_{this};
  DecodeImageCallback callback_;
};

}  // namespace

// The callback must not be null, since Finish() reads null as already answered and returns before
// deleting the request. The calling sequence needs a default task runner for that deletion.
void DecodeImageIsolated(std::vector<uint8_t> encoded_bytes,
                         mojom::ImageCodec codec,
                         bool shrink_to_fit,
                         int64_t max_size_in_bytes,
                         const gfx::Size& desired_image_frame_size,
                         DecodeImageCallback callback) {
  DecodeRequest::Start(std::make_unique<DecodeRequest>(std::move(callback)),
                       std::move(encoded_bytes), codec, shrink_to_fit,
                       max_size_in_bytes);
}

}  // namespace data_decoder
