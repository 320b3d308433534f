#pragma once

#include "core/Singletons.h"
#include "engine/scene/Component.h"

#include <string_view>

namespace cobalt
{
class Camera;

#define COBALT_DECLARE(Class) class Class;
COBALT_SINGLETONS(COBALT_DECLARE)
#undef COBALT_DECLARE

/// The scene's root component, and the only way from one part of the game to another: it publishes each singleton as
/// `Main::m_Class`. It also runs the auto-save, the server clock and the back key. Its creation step comes first.
class Main final : public Component
{
public:
    /// The scene fills each `temp_Class`.
#define COBALT_PUBLISH(Class)                                                                                          \
    Ref<Class> temp_##Class;                                                                                           \
    static inline Ref<Class> m_##Class;
    COBALT_SINGLETONS(COBALT_PUBLISH)
#undef COBALT_PUBLISH

    Ref<Camera> temp_UICamera;
    static inline Ref<Camera> m_UICamera;

    /// The server's clock in seconds, once a login has set it. It follows the wall clock whatever the time scale.
    static inline double m_ServerTime = 0;
    /// The wall clock, in UTC, at the server clock's last step.
    static inline double m_LastCheckTime = 0;

    /// The classes whose reference the scene has not filled.
    static std::vector<std::string_view> Unpublished();

    /// Scaled seconds until the next auto-save.
    float m_fAutoSaveTime = kAutoSaveSeconds;

private:
    static constexpr float kAutoSaveSeconds = 300;

    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
};

/// The two singletons that nearly every rule reads.
inline UserData& User()
{
    return *Main::m_UserData;
}

inline GameTableManager& Tables()
{
    return *Main::m_GameTableManager;
}
} // namespace cobalt
