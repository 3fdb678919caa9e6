#include "platform/storage/keyring.h"

#include <chrono>
#include <future>
#include <thread>

#include <libsecret/secret.h>

#include "platform/base/log.h"
#include "platform/system/shared_library.h"

namespace zv {
namespace {

constexpr std::chrono::seconds kAnswerTimeout{2};
// A service that answers may still ask the player to unlock it.
constexpr std::chrono::seconds kUnlockTimeout{60};

constexpr char kFolder[] = "data-folder";
constexpr char kAccount[] = "account";
constexpr SecretSchema kSchema{
    "zovevuva.Account",
    SECRET_SCHEMA_NONE,
    {{kFolder, SECRET_SCHEMA_ATTRIBUTE_STRING}, {kAccount, SECRET_SCHEMA_ATTRIBUTE_INTEGER}}};

// With what it needs, more libraries than a run that keeps its password in a file ever uses.
struct SecretLibrary {
  SharedLibrary library{"libsecret-1.so.0"};
  ZV_LIBRARY_FUNCTION(library, secret_password_lookup_sync);
  ZV_LIBRARY_FUNCTION(library, secret_password_store_sync);
  ZV_LIBRARY_FUNCTION(library, secret_password_search_sync);
  ZV_LIBRARY_FUNCTION(library, secret_password_free);
  ZV_LIBRARY_FUNCTION(library, g_cancellable_new);
  ZV_LIBRARY_FUNCTION(library, g_cancellable_cancel);
  ZV_LIBRARY_FUNCTION(library, g_object_unref);
};

// None when it cannot be loaded.
const SecretLibrary* Secrets() {
  std::string why;
  const SecretLibrary* secrets = LoadOnce<SecretLibrary>(why);
  if (!secrets) Log::Info("{}", why);
  return secrets;
}

// A stuck message bus can ignore cancellation, so the call runs on a thread that can be left
// behind, and must own all that it uses. A call that takes too long gives an empty result.
template <class Call>
auto CallWithin(const SecretLibrary& secrets, std::chrono::seconds timeout, Call call) {
  using Result = std::invoke_result_t<Call, GCancellable*>;
  const std::shared_ptr<GCancellable> cancellable(secrets.g_cancellable_new(),
                                                  secrets.g_object_unref);
  std::packaged_task<Result()> task([call, cancellable] { return call(cancellable.get()); });
  std::future<Result> result = task.get_future();
  std::thread thread(std::move(task));
  if (result.wait_for(timeout) == std::future_status::ready) {
    thread.join();
    return result.get();
  }
  secrets.g_cancellable_cancel(cancellable.get());
  thread.detach();
  return Result{};
}

// However the folder was spelled on the command line, it finds the same password.
std::string CanonicalName(const std::filesystem::path& folder) {
  std::error_code error;
  const auto resolved =
      std::filesystem::weakly_canonical(std::filesystem::absolute(folder, error), error);
  const std::filesystem::path with_slash = (error ? folder : resolved) / "";
  // Attributes must be UTF-8, which a path need not be.
  const std::unique_ptr<gchar, decltype(&g_free)> name(g_utf8_make_valid(with_slash.c_str(), -1),
                                                       g_free);
  return name.get();
}

}  // namespace

Keyring::Keyring(const std::filesystem::path& data_dir) : data_dir_(CanonicalName(data_dir)) {}

std::optional<std::string> Keyring::Load(int account_id) {
  if (!Answers()) return std::nullopt;
  const SecretLibrary& secrets = *Secrets();
  return CallWithin(secrets, kUnlockTimeout,
                    [&secrets, folder = data_dir_, account_id](GCancellable* cancellable) {
                      gchar* found = secrets.secret_password_lookup_sync(
                          &kSchema, cancellable, nullptr, kFolder, folder.c_str(), kAccount,
                          account_id, nullptr);
                      std::optional<std::string> password;
                      if (found) password = found;
                      secrets.secret_password_free(found);
                      return password;
                    });
}

bool Keyring::Store(int account_id, std::string_view password) {
  if (!Answers()) return false;
  const SecretLibrary& secrets = *Secrets();
  return CallWithin(secrets, kUnlockTimeout,
                    [&secrets, folder = data_dir_, account_id,
                     secret = std::string(password)](GCancellable* cancellable) {
                      const std::string label = fmt::format("ZoveVuva account {}", account_id);
                      return secrets.secret_password_store_sync(
                                 &kSchema, SECRET_COLLECTION_DEFAULT, label.c_str(), secret.c_str(),
                                 cancellable, nullptr, kFolder, folder.c_str(), kAccount,
                                 account_id, nullptr) != FALSE;
                    });
}

bool Keyring::Answers() {
  if (answers_) return *answers_;
  const SecretLibrary* secrets = Secrets();
  // A search that unlocks nothing never waits for the player.
  answers_ = secrets && CallWithin(*secrets, kAnswerTimeout,
                                   [secrets, folder = data_dir_](GCancellable* cancellable) {
                                     GError* error = nullptr;
                                     g_list_free_full(secrets->secret_password_search_sync(
                                                          &kSchema, SECRET_SEARCH_NONE, cancellable,
                                                          &error, kFolder, folder.c_str(), nullptr),
                                                      secrets->g_object_unref);
                                     const bool answered = error == nullptr;
                                     g_clear_error(&error);
                                     return answered;
                                   });
  if (!*answers_) Log::Info("No Secret Service answers; passwords go to an owner-only file");
  return *answers_;
}

}  // namespace zv
