/*
 * Plays the states of a rig on the nodes of one model. On each frame Animate lets Advance move the
 * clock, carry the root along and raise events, then Evaluate works out a pose for each limb and
 * Apply writes it to the nodes. Enter alone changes the state, and it counts its calls so that
 * RaiseEvents notices a handler that has done so. Parents must come before their children in the
 * list of parts, since fading and opacity pass down it in one run.
 */
#include "engine/animation/Animator.h"

#include "engine/platform/Log.h"
#include "engine/scene/Time.h"

#include <fmt/format.h>

namespace cobalt
{
namespace
{
constexpr float kBlendSeconds = 0.1f;

/// Bounds the work of one frame, whatever a speed parameter is set to.
constexpr float kFastestRate = 1000;
} // namespace

Animator::Animator(std::shared_ptr<const Rig> rig, const std::vector<Node*>& nodes)
    : m_Rig(std::move(rig)), m_Limbs(m_Rig->parts.size())
{
    for (const AnimationState& state : m_Rig->states)
    {
        for (const Track& track : state.tracks)
        {
            Limb& limb = m_Limbs[track.part];
            limb.moves |= track.channel <= Channel::Y;
            limb.turns |= track.channel == Channel::Rotation;
            limb.scales |= track.channel >= Channel::Scale && track.channel <= Channel::ScaleY;
            limb.fades |= track.channel == Channel::Alpha;
        }
    }
    for (size_t i = 0; i < m_Limbs.size(); ++i)
    {
        Limb& limb = m_Limbs[i];
        limb.node = nodes.at(i);
        // The node gives the resting place, not the rig, because a model may set positions of its
        // own over the rig's.
        limb.restPosition = limb.node->Position();
        if (const std::optional<size_t> parent = m_Rig->parts[i].parent)
            limb.fades |= m_Limbs[*parent].fades;
        for (const auto& component : limb.node->Components())
        {
            if (auto* renderer = limb.fades ? dynamic_cast<Renderer*>(component.get()) : nullptr)
                limb.renderers.emplace_back(renderer);
        }
    }
    Enter(m_Rig->start, 0);
}

std::string_view Animator::CurrentState() const
{
    return m_State ? std::string_view(m_State->name) : std::string_view();
}

void Animator::Play(std::string_view state, float normalizedTime)
{
    const std::optional<size_t> index = m_Rig->FindState(state);
    if (!index)
        return Log::Error(fmt::format("the model \"{}\" has no state \"{}\"", GetNode().Name(), state));

    BeginBlend();
    // Half of a state of 2 seconds starts it at 1 second. Events before that are skipped, and one
    // exactly there is still raised.
    Enter(index, std::clamp(normalizedTime, 0.f, 1.f) * m_Rig->states[*index].length);
}

float Animator::GetFloat(std::string_view parameter) const
{
    const auto found = m_Parameters.find(parameter);
    return found == m_Parameters.end() ? 1 : found->second;
}

void Animator::SetFloat(std::string_view parameter, float value)
{
    if (const auto found = m_Parameters.find(parameter); found != m_Parameters.end())
        found->second = value;
    else
        m_Parameters.emplace(parameter, value);
}

void Animator::OnEnable()
{
    // It may be drawn before its first animation step.
    Evaluate();
    Apply();
}

// Entering the start state also raises the entry count, which stops an Advance whose handler hid
// the model. With m_HasAnimated cleared, the next Play starts without a blend.
void Animator::OnDisable()
{
    Enter(m_Rig->start, 0);
    m_BlendLeft = 0;
    m_HasAnimated = false;
}

void Animator::Animate()
{
    if (m_IsResting || !m_State)
        return;

    Advance(m_IsUnscaled ? Time::UnscaledDelta() : Time::Delta());
    // A handler may have hidden the model during Advance, and OnDisable has then already reset it.
    if (!IsActiveInHierarchy() || !m_State)
        return;

    Evaluate();
    Apply();
    m_HasAnimated = true;
    m_IsResting = !m_State->next && m_Time >= m_State->length && m_NextEvent == m_State->events.size();
}

void Animator::Enter(std::optional<size_t> state, float time)
{
    ++m_Entries;
    m_State = state ? &m_Rig->states[*state] : nullptr;
    m_Time = time;
    m_IsResting = false;
    if (m_State)
        m_NextEvent =
            std::ranges::lower_bound(m_State->events, time, {}, &AnimationEvent::time) - m_State->events.begin();
}

void Animator::BeginBlend()
{
    // The pose may itself be half blended, so an interrupted blend goes on from where the limbs
    // stand.
    m_BlendLeft = m_HasAnimated ? kBlendSeconds : 0;
    for (Limb& limb : m_Limbs)
        limb.blendFrom = limb.pose;
}

// With 0.3 seconds to spend at rate 2, a state of length 1 that stands at 0.9 takes a step of 0.1.
// That uses 0.05 seconds, and the other 0.25 go to the next state.
void Animator::Advance(float seconds)
{
    // A long frame may run through several states, or round a loop several times.
    while (true)
    {
        const AnimationState& state = *m_State;
        const float rate = state.speedParameter.empty() ? 1 : std::min(GetFloat(state.speedParameter), kFastestRate);
        // Put this way round, the test stops the clock for NaN as well as for zero and negative
        // speeds.
        if (!(rate > 0))
            return;

        const bool ends = m_Time + seconds * rate + Time::kTolerance >= state.length;
        const float step = ends ? state.length - m_Time : seconds * rate;
        m_Time = ends ? state.length : m_Time + step;
        m_BlendLeft = ends ? 0 : m_BlendLeft - step;
        seconds = std::max(0.f, seconds - step / rate);
        if (m_AppliesRootMotion && state.travel != Vec2(0))
            GetNode().SetPosition(GetNode().LocalTransform().Apply(state.travel * step));

        // A handler's change of state drops the rest of the frame's time. A state that goes on
        // does so even with no seconds left, so events at time 0 of the next one are raised in
        // this frame.
        if (!RaiseEvents(state) || !ends || !state.next)
            return;
        if (&m_Rig->states[*state.next] != &state)
            BeginBlend();
        Enter(state.next, 0);
    }
}

/// False when a handler has taken the animator elsewhere.
bool Animator::RaiseEvents(const AnimationState& state)
{
    const uint32_t entries = m_Entries;
    while (m_NextEvent < state.events.size() && state.events[m_NextEvent].time <= m_Time + Time::kTolerance)
    {
        // The index moves on before the call, since a handler that plays a state sets it anew.
        const std::string& event = state.events[m_NextEvent++].name;
        // A copy, as the handler may replace itself.
        if (const EventHandler handler = m_Handler)
            Guarded([&] { handler(event); });
        // Comparing counts also catches a restart of the same state, which m_State would not show.
        if (m_Entries != entries)
            return false;
    }
    return true;
}

void Animator::Evaluate()
{
    // Starting from rest lets a channel without a track in the new state ease back to its resting
    // value.
    for (Limb& limb : m_Limbs)
        limb.pose = {};
    if (!m_State)
        return;

    for (const Track& track : m_State->tracks)
        m_Limbs[track.part].pose[track.channel] = track.ValueAt(m_Time);
    if (m_BlendLeft <= 0)
        return;

    // With 0.025 seconds left of 0.1, a quarter of the old pose remains.
    const float share = m_BlendLeft / kBlendSeconds;
    for (Limb& limb : m_Limbs)
    {
        // Worked out before the loop, which overwrites the rotation it needs.
        const float rotation = BlendRotation(limb.pose[Channel::Rotation], limb.blendFrom[Channel::Rotation], share);
        for (size_t i = 0; i < limb.pose.values.size(); ++i)
            limb.pose.values[i] = std::lerp(limb.pose.values[i], limb.blendFrom.values[i], share);
        limb.pose[Channel::Rotation] = rotation;
    }
}

void Animator::Apply()
{
    for (size_t i = 0; i < m_Limbs.size(); ++i)
    {
        Limb& limb = m_Limbs[i];
        Node* node = limb.node;
        if (!node)
            continue;

        const ModelPart& rest = m_Rig->parts[i];
        Pose& pose = limb.pose;
        if (limb.moves)
            node->SetPosition(limb.restPosition + Vec2(pose[Channel::X], pose[Channel::Y]));
        if (limb.turns)
            node->SetRotation(rest.rotation + pose[Channel::Rotation]);
        if (limb.scales)
            node->SetScale(rest.scale * Vec2(pose[Channel::ScaleX], pose[Channel::ScaleY]) * pose[Channel::Scale]);

        // A part at alpha 0.5 beneath a parent at 0.5 is drawn at 0.25.
        limb.opacity = pose[Channel::Alpha] * (rest.parent ? m_Limbs[*rest.parent].opacity : 1);
        for (Renderer* renderer : limb.renderers)
        {
            if (renderer)
                renderer->SetOpacity(limb.opacity);
        }
    }
}
} // namespace cobalt
