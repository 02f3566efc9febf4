// The embedder's hooks into a utility process; one per utility process.
#ifndef STANDIN_CONTENT_PUBLIC_UTILITY_CONTENT_UTILITY_CLIENT_H_
#define STANDIN_CONTENT_PUBLIC_UTILITY_CONTENT_UTILITY_CLIENT_H_

namespace mojo {
class ServiceFactory;
}  // namespace mojo

namespace content {

class ContentUtilityClient {
 public:
  virtual ~ContentUtilityClient() = default;

  // Called on the utility process's main thread once it is set up.
  virtual void UtilityThreadStarted() {}
  // Adds the services that run on the main thread; the first added under a
  // name wins.
  virtual void RegisterMainThreadServices(mojo::ServiceFactory& services) {}
};

}  // namespace content

#endif  // STANDIN_CONTENT_PUBLIC_UTILITY_CONTENT_UTILITY_CLIENT_H_
