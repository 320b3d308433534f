#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/Ease.h"

#include <functional>

namespace cobalt
{
enum class LoopMode
{
    Once,
    Loop,
    PingPong
};

/// A change over time, set up in a chain: `Tween::MoveY(node, 80, 0.5f).Eased(Ease::OutSine).Unscaled()`.
///
/// It is linear and runs in scaled time unless told otherwise, and takes its start value when its delay is over. It
/// runs on an inactive node too, and ends with its owner. The reference is good only for the rest of the chain.
class Tween
{
public:
    /// Makes room for that many tweens. The pool still grows when it is full.
    static void Init(size_t capacity);

    static Tween& Value(Node& owner, float from, float to, float seconds, std::function<void(float)> onStep);
    static Tween& Move(Node& node, Vec2 to, float seconds);
    static Tween& MoveX(Node& node, float to, float seconds);
    static Tween& MoveY(Node& node, float to, float seconds);
    static Tween& MoveInWorld(Node& node, Vec2 to, float seconds);
    static Tween& Scale(Node& node, Vec2 to, float seconds);
    static Tween& ScaleY(Node& node, float to, float seconds);
    static Tween& Rotate(Node& node, float toDegrees, float seconds);
    static Tween& DelayedCall(Node& owner, float seconds, std::function<void()> call);

    /// Drops every tween and delayed call of that owner, of either style.
    static void Cancel(Node& owner);

    Tween& Eased(Ease ease);
    Tween& Delay(float seconds);
    Tween& Unscaled(bool unscaled = true);
    Tween& Repeat(LoopMode mode);
    Tween& OnComplete(std::function<void()> call);

private:
    friend class TweenRunner;
    friend struct TableTween;

    enum class Style
    {
        Chained,
        Table
    };

    using Getter = Vec2 (*)(const Node&);
    using Setter = void (*)(Node&, Vec2);

    static Tween& Property(Node& node, Getter get, Setter set, Vec2 to, float seconds);

    /// Returns whether the tween has reached its end.
    bool Advance();

    Ref<Node> m_Owner;
    std::array<uint32_t, 2> m_Epochs{};
    Style m_Style = Style::Chained;
    Ease m_Ease = Ease::Linear;
    LoopMode m_Loop = LoopMode::Once;
    bool m_IsUnscaled = false;

    double m_CreatedAt = 0;
    double m_CreatedAtUnscaled = 0;
    float m_Delay = 0;
    float m_Seconds = 0;

    Vec2 m_From{0};
    Vec2 m_To{0};
    /// Reads the start value at the first step, and is dropped then.
    Getter m_Get = nullptr;
    Setter m_Set = nullptr;
    std::function<void(float)> m_OnStep;
    std::function<void()> m_OnComplete;
};

/// The other style of tween, set up by one table of arguments:
/// `TableTween{.from = 0, .to = 1, .time = 0.25f, .onUpdate = fade}.ValueTo(node)`.
struct TableTween
{
    float from = 0;
    float to = 0;
    float time = 1;
    float delay = 0;
    Ease ease = Ease::Linear;
    LoopMode loop = LoopMode::Once;
    bool unscaled = false;
    bool isLocal = true;
    std::function<void(float)> onUpdate;
    std::function<void()> onComplete;

    void ValueTo(Node& owner) const;
    void MoveTo(Node& node, Vec2 position) const;
    void ScaleTo(Node& node, Vec2 scale) const;
    void RotateTo(Node& node, float degrees) const;

    /// Drops the owner's tweens of this style alone.
    static void Stop(Node& owner);

private:
    void Configure(Tween& tween) const;
};

/// Steps the scene's tweens in the order in which they were scheduled.
class TweenRunner
{
public:
    void Step();
    size_t Count() const { return m_Live.size() + m_Incoming.size(); }

private:
    friend class Tween;
    friend struct TableTween;

    Tween& Add(Node& owner, float seconds);
    static void Cancel(Node& owner, Tween::Style style);
    static bool IsWanted(const Tween& tween);

    std::vector<Tween> m_Live;
    /// Made since the last step began. They are kept apart so that a callback never moves the tween that calls it.
    std::vector<Tween> m_Incoming;
};
} // namespace cobalt
