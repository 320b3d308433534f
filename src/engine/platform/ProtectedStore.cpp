/*
 * Keeps named secrets in memory and, where it can, in the desktop's keyring through libsecret.
 * KeyringStore asks its own MemoryStore first and goes to the keyring when that has nothing. Calls
 * to the keyring go through AskKeyring, whose result becomes m_HasKeyring: after one failure the
 * store works from memory alone for the rest of its life.
 */
#include "engine/platform/ProtectedStore.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include <fmt/format.h>
#include <libsecret/secret.h>

#include "engine/platform/Device.h"
#include "engine/platform/Log.h"

namespace cobalt
{
namespace
{
constexpr std::chrono::seconds kPatience(2);
constexpr const char* kNameAttribute = "name";
const SecretSchema kSchema{
    Device::kIdentifier.data(), SECRET_SCHEMA_NONE, {{kNameAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING}}};

/// Makes one blocking call to the keyring, cancelling it when it takes too long. Says whether the keyring answered.
template <class Call>
bool AskKeyring(Call call)
{
    const std::unique_ptr<GCancellable, decltype(&g_object_unref)> cancellable(g_cancellable_new(), g_object_unref);
    // The watchdog wakes after kPatience, or at once when its destructor requests a stop at the
    // end of this function. It cancels in both cases, which does nothing to a call that has
    // returned. Declared after `cancellable`, it is joined before that is released.
    const std::jthread watchdog([&cancellable](std::stop_token answered) {
        std::mutex mutex;
        std::unique_lock lock(mutex);
        std::condition_variable_any().wait_for(lock, answered, kPatience, [] { return false; });
        g_cancellable_cancel(cancellable.get());
    });

    GError* error = nullptr;
    call(cancellable.get(), &error);
    // A name that is not found sets no error, so it counts as an answer.
    if (!error)
        return true;
    Log::Line(fmt::format("No keyring ({}); secrets are kept for this run only.", error->message));
    g_error_free(error);
    return false;
}
} // namespace

std::optional<std::string> MemoryStore::Read(const std::string& name)
{
    const auto found = m_Secrets.find(name);
    return found == m_Secrets.end() ? std::nullopt : std::optional(found->second);
}

void MemoryStore::Write(const std::string& name, const std::string& secret)
{
    m_Secrets[name] = secret;
}

std::optional<std::string> KeyringStore::Read(const std::string& name)
{
    std::optional<std::string> secret = m_ThisRun.Read(name);
    if (secret || !m_HasKeyring)
        return secret;

    m_HasKeyring = AskKeyring([&](GCancellable* cancellable, GError** error) {
        gchar* found = secret_password_lookup_sync(&kSchema, cancellable, error, kNameAttribute, name.c_str(), nullptr);
        if (found)
            secret = found;
        secret_password_free(found);
    });
    return secret;
}

void KeyringStore::Write(const std::string& name, const std::string& secret)
{
    // Memory comes first, so the secret can be read back in this run even if the keyring fails.
    m_ThisRun.Write(name, secret);
    if (!m_HasKeyring)
        return;

    const std::string label = fmt::format("{}: {}", Device::kProductName, name);
    m_HasKeyring = AskKeyring([&](GCancellable* cancellable, GError** error) {
        secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, label.c_str(), secret.c_str(), cancellable,
                                   error, kNameAttribute, name.c_str(), nullptr);
    });
}
} // namespace cobalt
