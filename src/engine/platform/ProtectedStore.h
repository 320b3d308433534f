#pragma once

#include <map>
#include <optional>
#include <string>

namespace cobalt
{
/// Keeps small secrets by name, never in a plain file.
class ProtectedStore
{
public:
    virtual ~ProtectedStore() = default;

    virtual std::optional<std::string> Read(const std::string& name) = 0;
    virtual void Write(const std::string& name, const std::string& secret) = 0;
};

/// Keeps secrets for as long as it lives.
class MemoryStore final : public ProtectedStore
{
public:
    std::optional<std::string> Read(const std::string& name) override;
    void Write(const std::string& name, const std::string& secret) override;

private:
    std::map<std::string, std::string> m_Secrets;
};

/// The desktop's keyring. Where there is none, or it does not answer in time, secrets last for this run only.
class KeyringStore final : public ProtectedStore
{
public:
    std::optional<std::string> Read(const std::string& name) override;
    void Write(const std::string& name, const std::string& secret) override;

private:
    MemoryStore m_ThisRun;
    bool m_HasKeyring = true;
};
} // namespace cobalt
