#pragma once

#include "engine/render/Renderer.h"

namespace cobalt
{
/// Something that a camera sees: a renderer or a control, with its place on the screen.
struct Sighting
{
    Component* component;
    Transform toScreen;
    Rect clip;
    float alpha;
    SortingLayer layer;
    int order;
    float depth;
};

/// Shows one branch of the scene, centred on its own node. Battlefield cameras are drawn before interface cameras.
class Camera final : public Component
{
public:
    enum class Kind
    {
        /// Sorted by layer, order and depth.
        Battlefield,
        /// In hierarchy order, and takes taps. The sprites of a model are still sorted among themselves.
        Interface
    };

    Camera(Kind kind, Node& subject, float size = 1) : m_Kind(kind), m_Subject(subject), m_Size(size) {}

    /// The current scene's active cameras, in drawing order.
    static const std::vector<Camera*>& All();
    static void DrawAll(Canvas& canvas);

    Kind GetKind() const { return m_Kind; }

    /// The orthographic size: at 1 the camera shows the screen's height in units, at 3 three times that.
    float Size() const { return m_Size; }
    void SetSize(float size) { m_Size = size; }

    Transform WorldToScreen() const;

    /// What is active and not faded out, from back to front. The list is good until the next call.
    const std::vector<Sighting>& Look() const;
    void Draw(Canvas& canvas) const;

    /// What this camera alone shows, at a pixel to the unit.
    Image RenderToImage() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Gather(const Node& node, Sighting state) const;

    Kind m_Kind;
    Ref<Node> m_Subject;
    float m_Size;
    mutable std::vector<Sighting> m_Sightings;
};
} // namespace cobalt
