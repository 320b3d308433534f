// cobalt-models: draws models at several moments of each state, so that art can be judged without playing the game.

#include "engine/animation/Animator.h"
#include "engine/animation/Models.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLayout.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"

#include <fmt/format.h>

#include <iostream>
#include <span>

namespace cobalt
{
namespace
{
constexpr int kMoments = 5;
constexpr float kCell = kScreenSize.x / kMoments;
constexpr float kCaptionHeight = 18;
constexpr float kStripHeight = kCell + kCaptionHeight;
// Rounded down, so that no strip is cut by a page's lower edge. DrawSheet divides by this, so at
// least one strip must fit.
constexpr size_t kStripsPerPage = size_t(kScreenSize.y / kStripHeight);
constexpr size_t kPagesAcross = 3;
constexpr float kLongestStep = 0.05f;
constexpr Color kBackground = Color::Hex(0x38425C);
constexpr std::string_view kStateOption = "--state=";

/// One row of pictures: a state of a model, or the whole of a model that has none.
struct Strip
{
    std::string model;
    // Empty for a model without states: Perform then starts none by name, and a --state filter
    // drops the strip.
    std::string state;
    float seconds;
};

// Never returns an empty list, and ChooseStrips counts on that: it takes an argument that adds no
// strip for a wrong name.
std::vector<Strip> StripsOf(const std::string& name, const Model& model)
{
    std::vector<Strip> strips;
    for (const AnimationState& state : model.rig->states)
        strips.push_back({name, state.name, state.length});
    if (!strips.empty())
        return strips;

    // Without states the particles set the length: a part that emits for 2 s with lives of up to
    // 0.5 s needs 2.5 s, and the longest part wins. With no particles it stays 0, so Perform makes
    // no step and shows the same picture five times.
    float seconds = 0;
    for (const ModelPart& part : model.parts)
    {
        if (part.particles)
            seconds = std::max(seconds, part.particles->duration + part.particles->life.to);
    }
    return {{name, "", seconds}};
}

/// Plays a strip in a scene of its own, and calls `show` with what is to be seen at the middle of each fifth.
void Perform(const Strip& strip, const std::function<void(int moment, const std::vector<Sighting>&)>& show)
{
    Scene scene;
    Node& model = Templates::Instantiate(strip.model, scene.Root());
    const Camera& camera = scene.Root().Add<Camera>(Camera::Kind::Battlefield, model);
    if (!strip.state.empty())
        model.Get<Animator>()->Play(strip.state);

    for (int moment = 0; moment < kMoments; ++moment)
    {
        // Half a fifth leads to the first middle and a whole fifth to each later one: a strip of 1
        // s is shown at 0.1, 0.3, 0.5, 0.7 and 0.9 s. Each stretch is cut into steps of at most
        // 0.05 s, the last taking what is left.
        for (float left = strip.seconds / kMoments * (moment == 0 ? 0.5f : 1); left > 0; left -= kLongestStep)
            scene.Step(std::min(left, kLongestStep));
        // The sightings point into this scene, which ends with Perform, so show must use them
        // before it returns.
        show(moment, camera.Look());
    }
}

/// The box that holds the model's origin and every moment of the strip.
Rect Extent(const Strip& strip)
{
    Rect extent;
    const auto include = [&](const Rect& box) {
        extent = {glm::min(extent.min, box.min), glm::max(extent.max, box.max)};
    };
    Perform(strip, [&](int, const std::vector<Sighting>& sightings) {
        for (const Sighting& sighting : sightings)
        {
            if (auto* sprite = dynamic_cast<SpriteRenderer*>(sighting.component); sprite && sprite->GetSprite())
                include(sighting.toScreen.Apply(sprite->GetSprite()->bounds));
            if (auto* system = dynamic_cast<ParticleSystem*>(sighting.component); system && system->GetSprite())
                system->ForEachParticle([&](const ParticleSystem::Particle& particle) {
                    include((sighting.toScreen * particle.Placement()).Apply(system->GetSprite()->bounds));
                });
        }
    });
    return extent;
}

// Performs the strip twice: the scale must be known before the first cell is drawn, and Extent
// knows it only after the last moment. The y axis points up, so the strip hangs below top, caption
// first.
void DrawStrip(Canvas& canvas, const Strip& strip, float top)
{
    const Rect extent = Extent(strip);
    const Vec2 size = extent.Size();
    const TextLayout caption =
        TextLayout::Of(MarkedText::Plain(fmt::format("{}  {}  {:.2f} s  {:.0f} x {:.0f}", strip.model, strip.state,
                                                     strip.seconds, size.x, size.y)),
                       {.box = {kScreenSize.x - kCaptionHeight, kCaptionHeight},
                        .size = 13,
                        .smallestSize = 10,
                        .align = Align::Left});
    canvas.DrawText(caption, {.origin = {0, top - kCaptionHeight / 2}}, {});

    // One scale for all five cells, so that a model's growth or movement can be compared between
    // them. The longer side fills the cell, and the 1 keeps an empty extent from dividing by zero.
    const float scale = kCell / std::max({size.x, size.y, 1.f});
    Perform(strip, [&](int moment, const std::vector<Sighting>& sightings) {
        const Vec2 centre((moment + 0.5f) * kCell - kScreenSize.x / 2, top - kCaptionHeight - kCell / 2);
        // Puts the extent's centre, not the model's origin, in the middle of the cell.
        const Transform toCell = Transform::From(centre - extent.Centre() * scale, 0, Vec2(scale));
        canvas.Fill(Rect::Around(centre, Vec2(kCell - 2)), {}, Color().Faded(0.06f));
        for (const Sighting& sighting : sightings)
            static_cast<const Renderer*>(sighting.component)->Draw(canvas, toCell * sighting.toScreen, 1);
    });
}

/// A canvas is one screen in size, so the sheet is put together from pages.
Image DrawSheet(const std::vector<Strip>& strips)
{
    const size_t pages = (strips.size() + kStripsPerPage - 1) / kStripsPerPage;
    const auto pageWidth = size_t(kScreenSize.x);
    // A single page is cropped to the strips it holds. With more pages each has full height, and a
    // short last one leaves background below.
    const auto pageHeight = size_t(std::min(strips.size(), kStripsPerPage) * kStripHeight);
    Image sheet{.width = int(std::min(pages, kPagesAcross) * pageWidth),
                .height = int((pages + kPagesAcross - 1) / kPagesAcross * pageHeight)};
    sheet.pixels.assign(size_t(sheet.width) * sheet.height, kBackground);

    for (size_t page = 0; page < pages; ++page)
    {
        const Image picture = Canvas::Render([&](Canvas& canvas) {
            canvas.Fill(Rect::Around({0, 0}, kScreenSize), {}, kBackground);
            for (size_t row = 0; row < kStripsPerPage && page * kStripsPerPage + row < strips.size(); ++row)
                DrawStrip(canvas, strips[page * kStripsPerPage + row], kScreenSize.y / 2 - row * kStripHeight);
        });
        // Pages run left to right, then down: page 4, counted from 0, has its corner one page down
        // and one across. The copy below takes a picture's rows to be pageWidth pixels long, from
        // the top.
        const size_t corner = page / kPagesAcross * pageHeight * sheet.width + page % kPagesAcross * pageWidth;
        for (size_t y = 0; y < pageHeight; ++y)
            std::copy_n(&picture.pixels[y * pageWidth], pageWidth, &sheet.pixels[corner + y * sheet.width]);
    }
    return sheet;
}

std::vector<Strip> ChooseStrips(std::span<const std::string> arguments)
{
    std::vector<Strip> strips;
    std::string onlyState;
    for (const std::string& argument : arguments)
    {
        if (argument.starts_with(kStateOption))
        {
            // The last one given holds, wherever it stands, and an empty name filters nothing.
            onlyState = argument.substr(kStateOption.size());
            continue;
        }
        const size_t before = strips.size();
        for (const auto& [name, model] : Models::All())
        {
            // A file argument may carry a folder, which is dropped, and brings in every model with
            // that file name.
            if (name == argument || model.file == std::filesystem::path(argument).filename())
                std::ranges::move(StripsOf(name, model), std::back_inserter(strips));
        }
        if (strips.size() == before)
            throw std::runtime_error("there is no model or model file \"" + argument + "\"");
    }
    std::erase_if(strips, [&](const Strip& strip) { return !onlyState.empty() && strip.state != onlyState; });
    if (strips.empty())
        throw std::runtime_error("there is nothing to draw");
    return strips;
}
} // namespace
} // namespace cobalt

int main(int argc, char** argv)
{
    using namespace cobalt;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() < 2 || !arguments.back().ends_with(".png"))
    {
        std::cerr << "usage: cobalt-models [--state=NAME] MODEL-OR-FILE... OUT.png\n";
        return EXIT_FAILURE;
    }
    Guarded(
        [&] { DrawSheet(ChooseStrips(std::span(arguments).first(arguments.size() - 1))).SavePng(arguments.back()); });
    // The status rests on the errors logged, since the work above returns none.
    return Log::ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
