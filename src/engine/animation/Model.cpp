/*
 * Turns a model's list of parts into a tree of nodes, each dressed with its sprite or particles if
 * it has them, and gives the root an Animator when the rig has states. Parents must stand before
 * their children in the list.
 */
#include "engine/animation/Model.h"

#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"

namespace cobalt
{
namespace
{
Node& BuildPart(Node& parent, const ModelPart& part)
{
    Node& node = parent.AddChild(part.name, part.position);
    node.SetActive(!part.isHidden);
    node.SetRotation(part.rotation);
    node.SetScale(part.scale);

    const auto dress = [&part](auto& renderer) {
        renderer.SetOrder(part.order);
        renderer.SetColor(part.color);
        renderer.SetAdditive(part.isAdditive);
    };
    // Particles are tested first, as their picture is held in part.sprite too.
    if (part.particles)
        dress(node.Add<ParticleSystem>(part.sprite, *part.particles));
    else if (!part.sprite.empty())
        dress(node.Add<SpriteRenderer>(part.sprite));
    return node;
}
} // namespace

std::set<std::string> Model::SpriteNames() const
{
    std::set<std::string> names;
    for (const ModelPart& part : parts)
        names.insert(part.sprite);
    names.erase("");
    return names;
}

void Model::Build(Node& root) const
{
    // The root's own scale is the game's to set.
    Node* body = &root;
    if (scale != 1)
    {
        body = &root.AddChild("Scale");
        body->SetScale(scale);
    }

    std::vector<Node*> nodes;
    nodes.reserve(parts.size());
    for (const ModelPart& part : parts)
        nodes.push_back(&BuildPart(part.parent ? *nodes[*part.parent] : *body, part));
    // The nodes stand in the order of the rig's parts, which is how the Animator matches tracks to
    // them.
    if (!rig->states.empty())
        root.Add<Animator>(rig, nodes);
}

// Reaches only what is beneath the node at the time of the call.
void UseUnscaledTime(Node& root)
{
    for (Animator* animator : root.GetAllInChildren<Animator>())
        animator->UseUnscaledTime(true);
    for (ParticleSystem* particles : root.GetAllInChildren<ParticleSystem>())
        particles->UseUnscaledTime(true);
}
} // namespace cobalt
