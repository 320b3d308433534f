/*
 * Changes node properties and plain numbers over time. The creating functions add a tween to the
 * runner's incoming list and return it for the chained setters. Step takes it into the live list,
 * works out its value from its age, and drops it once it is over or unwanted. Cancelling touches
 * no tween: it raises a counter on the owner, and tweens that noted the older count no longer
 * match. The returned reference must not be kept, as Step moves the tween elsewhere.
 */
#include "engine/tween/Tween.h"

#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

namespace cobalt
{
namespace
{
Vec2 PositionOf(const Node& node)
{
    return node.Position();
}

Vec2 ScaleOf(const Node& node)
{
    return node.Scale();
}
} // namespace

void Tween::Init(size_t capacity)
{
    // Only reserves room; tweens beyond this number still run.
    Scene::Current().Tweens().m_Live.reserve(capacity);
}

Tween& Tween::Value(Node& owner, float from, float to, float seconds, std::function<void(float)> onStep)
{
    Tween& tween = Scene::Current().Tweens().Add(owner, seconds);
    // A plain number travels in x, the part that Advance passes to onStep. With no getter set,
    // this start value stands.
    tween.m_From.x = from;
    tween.m_To.x = to;
    tween.m_OnStep = std::move(onStep);
    return tween;
}

Tween& Tween::Property(Node& node, Getter get, Setter set, Vec2 to, float seconds)
{
    Tween& tween = Scene::Current().Tweens().Add(node, seconds);
    // Called by Advance at the first step after the delay, so the tween starts from where the node
    // is then, not where it is now.
    tween.m_Get = get;
    tween.m_Set = set;
    tween.m_To = to;
    return tween;
}

Tween& Tween::Move(Node& node, Vec2 to, float seconds)
{
    const Setter set = [](Node& target, Vec2 value) { target.SetPosition(value); };
    return Property(node, PositionOf, set, to, seconds);
}

Tween& Tween::MoveX(Node& node, float to, float seconds)
{
    // Only x is written, so y stays free for another tween.
    const Setter set = [](Node& target, Vec2 value) { target.SetX(value.x); };
    return Property(node, PositionOf, set, Vec2(to), seconds);
}

Tween& Tween::MoveY(Node& node, float to, float seconds)
{
    const Setter set = [](Node& target, Vec2 value) { target.SetY(value.y); };
    return Property(node, PositionOf, set, Vec2(to), seconds);
}

Tween& Tween::MoveInWorld(Node& node, Vec2 to, float seconds)
{
    const Getter get = [](const Node& target) { return target.WorldPosition(); };
    const Setter set = [](Node& target, Vec2 value) { target.SetWorldPosition(value); };
    return Property(node, get, set, to, seconds);
}

Tween& Tween::Scale(Node& node, Vec2 to, float seconds)
{
    const Setter set = [](Node& target, Vec2 value) { target.SetScale(value); };
    return Property(node, ScaleOf, set, to, seconds);
}

Tween& Tween::ScaleY(Node& node, float to, float seconds)
{
    // Reads the present x at each step, so changes that other code makes to it are kept.
    const Setter set = [](Node& target, Vec2 value) { target.SetScale({target.Scale().x, value.y}); };
    return Property(node, ScaleOf, set, Vec2(to), seconds);
}

Tween& Tween::Rotate(Node& node, float toDegrees, float seconds)
{
    const Getter get = [](const Node& target) { return Vec2(target.Rotation()); };
    // The angle changes as a plain number: from 350 to 10 it turns back through 340 degrees, not
    // forward through 20.
    const Setter set = [](Node& target, Vec2 value) { target.SetRotation(value.x); };
    return Property(node, get, set, Vec2(toDegrees), seconds);
}

Tween& Tween::DelayedCall(Node& owner, float seconds, std::function<void()> call)
{
    // A length of 0 makes the tween over as soon as the delay has passed. The call is dropped if
    // the owner is destroyed or its tweens are cancelled before then.
    return Scene::Current().Tweens().Add(owner, 0).Delay(seconds).OnComplete(std::move(call));
}

void Tween::Cancel(Node& owner)
{
    // Each style has its own epoch, so both must be raised here, while TableTween::Stop leaves
    // chained tweens running.
    TweenRunner::Cancel(owner, Style::Chained);
    TweenRunner::Cancel(owner, Style::Table);
}

Tween& Tween::Eased(Ease ease)
{
    m_Ease = ease;
    return *this;
}

Tween& Tween::Delay(float seconds)
{
    m_Delay = seconds;
    return *this;
}

Tween& Tween::Unscaled(bool unscaled)
{
    m_IsUnscaled = unscaled;
    return *this;
}

Tween& Tween::Repeat(LoopMode mode)
{
    m_Loop = mode;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> call)
{
    m_OnComplete = std::move(call);
    return *this;
}

bool Tween::Advance()
{
    // While the game clock stands still, a scaled tween does nothing, not even finish with a
    // length of 0.
    if (!m_IsUnscaled && Time::Delta() == 0)
        return false;
    const double age = m_IsUnscaled ? Time::UnscaledNow() - m_CreatedAtUnscaled : Time::Now() - m_CreatedAt;
    const double elapsed = age - m_Delay;
    if (elapsed < -Time::kTolerance)
        return false;

    // A length of 0 or less is over at once in any loop mode, which also keeps the division below
    // from dividing by zero.
    const bool isOver = m_Seconds <= 0 || (m_Loop == LoopMode::Once && elapsed + Time::kTolerance >= m_Seconds);
    double share = isOver ? 1 : std::max(elapsed, 0.0) / m_Seconds;
    // After 1.25 lengths, Loop gives 0.25, a quarter into the second run, and PingPong gives 1 -
    // |1.25 - 1| = 0.75, a quarter of the way back.
    if (!isOver && m_Loop == LoopMode::Loop)
        share = std::fmod(share, 1);
    else if (!isOver && m_Loop == LoopMode::PingPong)
        share = 1 - std::abs(std::fmod(share, 2) - 1);

    // The exchange clears the getter, so the start is read once and later steps, repeats included,
    // reuse it.
    if (m_Get)
        m_From = std::exchange(m_Get, nullptr)(*m_Owner);
    // The last step uses the target itself, so neither rounding nor the curve can leave the value
    // beside it.
    const Vec2 value = isOver ? m_To : m_From + (m_To - m_From) * cobalt::Eased(m_Ease, static_cast<float>(share));
    if (m_Set)
        m_Set(*m_Owner, value);
    if (m_OnStep)
        m_OnStep(value.x);
    return isOver;
}

void TableTween::ValueTo(Node& owner) const
{
    Configure(Tween::Value(owner, from, to, time, onUpdate));
}

void TableTween::MoveTo(Node& node, Vec2 position) const
{
    Configure(isLocal ? Tween::Move(node, position, time) : Tween::MoveInWorld(node, position, time));
}

void TableTween::ScaleTo(Node& node, Vec2 scale) const
{
    Configure(Tween::Scale(node, scale, time));
}

void TableTween::RotateTo(Node& node, float degrees) const
{
    Configure(Tween::Rotate(node, degrees, time));
}

void TableTween::Stop(Node& owner)
{
    TweenRunner::Cancel(owner, Tween::Style::Table);
}

void TableTween::Configure(Tween& tween) const
{
    // Changing the style after Add is sound because the tween noted the owner's epochs for both
    // styles. The callbacks are copied, so one table can start several tweens.
    tween.Delay(delay).Eased(ease).Repeat(loop).Unscaled(unscaled).OnComplete(onComplete).m_Style = Tween::Style::Table;
}

Tween& TweenRunner::Add(Node& owner, float seconds)
{
    // Kept out of m_Live, because a callback may create tweens while Step is walking that list.
    Tween& tween = m_Incoming.emplace_back();
    tween.m_Owner = owner;
    tween.m_Epochs = owner.m_TweenEpochs;
    tween.m_CreatedAt = Time::Now();
    tween.m_CreatedAtUnscaled = Time::UnscaledNow();
    tween.m_Seconds = seconds;
    return tween;
}

void TweenRunner::Cancel(Node& owner, Tween::Style style)
{
    // Reaches only tweens that exist now, as one added later notes the raised epoch. Those
    // cancelled are dropped at the next Step without their OnComplete.
    ++owner.m_TweenEpochs[size_t(style)];
}

bool TweenRunner::IsWanted(const Tween& tween)
{
    const Node* owner = tween.m_Owner;
    const auto style = size_t(tween.m_Style);
    return owner && owner->m_TweenEpochs[style] == tween.m_Epochs[style];
}

void TweenRunner::Step()
{
    // What callbacks add during the loop below waits for the next Step.
    std::ranges::move(m_Incoming, std::back_inserter(m_Live));
    m_Incoming.clear();

    for (Tween& tween : m_Live)
    {
        // Stays false if Advance throws, so a failing tween is dropped instead of failing again
        // each frame.
        bool goesOn = false;
        Guarded([&] {
            if (!IsWanted(tween))
                return;
            goesOn = !tween.Advance();
            // Wanted is asked again, as the setter or onStep may have cancelled the tween or
            // destroyed its owner.
            if (!goesOn && tween.m_OnComplete && IsWanted(tween))
                tween.m_OnComplete();
        });
        // The null owner marks the tween for the erase below, since m_Live must not shrink during
        // the loop.
        if (!goesOn)
            tween.m_Owner = nullptr;
    }
    std::erase_if(m_Live, [](const Tween& tween) { return !tween.m_Owner; });
}
} // namespace cobalt
