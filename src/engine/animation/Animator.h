#pragma once

#include "engine/animation/Rig.h"

#include <map>

namespace cobalt
{
/// Moves the parts of a model through the states of its rig, and raises their events. Hiding the model puts it back to
/// the rig's start state. It writes only the properties that some track of the rig moves; the rest are the game's.
class Animator final : public Component
{
public:
    using EventHandler = std::function<void(const std::string& event)>;

    /// `nodes` are the rig's parts, in their order and in their rest pose.
    Animator(std::shared_ptr<const Rig> rig, const std::vector<Node*>& nodes);

    bool HasState(std::string_view state) const { return m_Rig->FindState(state).has_value(); }

    /// Empty while no state has been played.
    std::string_view CurrentState() const;

    /// Starts a state, even the current one, from a share of its length. A state that the rig lacks is a logged error.
    void Play(std::string_view state, float normalizedTime = 0);

    /// A parameter that was never set reads as 1.
    float GetFloat(std::string_view parameter) const;
    void SetFloat(std::string_view parameter, float value);

    /// Whether a state's `travel` moves the model. It does until this is turned off.
    void SetRootMotion(bool apply) { m_AppliesRootMotion = apply; }

    /// Keeps the model moving, at its normal speed, whatever the time scale.
    void UseUnscaledTime(bool unscaled) { m_IsUnscaled = unscaled; }

    /// Every event that a frame passes is raised, in order, until the handler plays a state or hides the model.
    void SetEventHandler(EventHandler handler) { m_Handler = std::move(handler); }

private:
    /// How far each channel stands from the rest pose.
    struct Pose
    {
        std::array<float, size_t(Channel::Count)> values{0, 0, 0, 1, 1, 1, 1};

        float& operator[](Channel channel) { return values[size_t(channel)]; }
    };

    /// A part, and which of its properties the tracks move. It fades with any part above it.
    struct Limb
    {
        Ref<Node> node;
        std::vector<Ref<Renderer>> renderers;
        Vec2 restPosition{0};
        bool moves = false, turns = false, scales = false, fades = false;
        Pose pose;
        Pose blendFrom;
        float opacity = 1;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Animate() override;

    void Enter(std::optional<size_t> state, float time);
    void BeginBlend();
    void Advance(float seconds);
    bool RaiseEvents(const AnimationState& state);
    void Evaluate();
    void Apply();

    std::shared_ptr<const Rig> m_Rig;
    /// One for each part of the rig.
    std::vector<Limb> m_Limbs;
    std::map<std::string, float, std::less<>> m_Parameters;
    EventHandler m_Handler;

    const AnimationState* m_State = nullptr;
    float m_Time = 0;
    size_t m_NextEvent = 0;
    /// Counts the changes of state, so that one made by a handler is noticed.
    uint32_t m_Entries = 0;
    /// Seconds of the state's own time in which the pose still eases over from the state before.
    float m_BlendLeft = 0;
    /// The last pose of a state that does not go on has been applied.
    bool m_IsResting = false;
    bool m_HasAnimated = false;
    bool m_AppliesRootMotion = true;
    bool m_IsUnscaled = false;
};
} // namespace cobalt
