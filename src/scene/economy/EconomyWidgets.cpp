/*
 * Adds small decorations to a box that the caller has laid out, and hands back the node or sprite
 * that the caller fills or shows. The moving ones read the unscaled clock afresh each frame and
 * keep no state, so they need no starting or stopping and go on while the game's time is slowed.
 */
#include "scene/economy/EconomyWidgets.h"

#include "engine/scene/Time.h"

namespace cobalt
{
namespace
{
// These two move by the frame rather than by a tween, so that they cost nothing while their window is hidden.

class Turning final : public Component
{
    // Wrapped before the cast, so the angle stays between -360 and 0 however long the game runs.
    // At a clock of 27, -540 becomes -180.
    void Update() override { GetNode().SetRotation(float(std::fmod(Time::UnscaledNow() * -20, 360))); }
};

class Pulsing final : public Component
{
    void Update() override
    {
        // Swings between 0.5 and 1, so the frame never fades out. The Panel must be on the same
        // node, as AddClaimGlow sees to.
        GetNode().Get<Panel>()->SetAlpha(0.75f + 0.25f * float(std::sin(Time::UnscaledNow() * 6)));
    }
};
} // namespace

Node& AddRays(const Box& place, Color color)
{
    Node& rays = place.AddSprite("ui_rays", color).GetNode();
    rays.Add<Turning>();
    return rays;
}

Sprite& AddShowcase(const Box& place, float padding)
{
    const Box well = place.AddSurface(Surface::Well, 4);
    well.AddSprite("ui_glow", theme::Cobalt);
    AddRays(well, theme::Gold.Faded(0.55f));
    return well.Inset(padding).AddSprite();
}

Node& AddClaimGlow(const Box& place)
{
    const Box glow = place.Inset(-3).HiddenGroup("Claimable");
    glow.GetNode().Add<Panel>();
    glow.GetNode().Add<Pulsing>();
    glow.AddSprite("ui_selection");
    return glow.GetNode();
}

Node& AddClaimedMark(const Box& place, const Box& tick)
{
    const Box mark = place.HiddenGroup("Claimed");
    mark.AddSprite("ui_pill");
    // Centred starts from the middle of the place, so the tick is shifted by the distance between
    // the two centres.
    mark.Centred(tick.Size()).Moved(tick.Centre() - place.Centre()).AddSprite("ui_tick");
    return mark.GetNode();
}

Node& AddEmptyHint(const Box& list, std::string_view icon, Caption words)
{
    Box hint = list.Centred({list.Size().x - 80, 220}).Group("Empty");
    hint.CutTop(120).AddSprite(icon, theme::Mist.Faded(0.6f));
    hint.AddLabel(theme::Quiet.Sized(24).Top(), words);
    return hint.GetNode();
}
} // namespace cobalt
