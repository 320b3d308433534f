#pragma once

#include "engine/scene/Binding.h"
#include "engine/scene/Node.h"

#include <type_traits>

namespace cobalt
{
/// Tags a widget with a UI id. A label whose id is a caption's shows the message of that id.
class Trellis_ID final : public Component
{
public:
    static constexpr int kUnregistered = -1;

    explicit Trellis_ID(int id) : m_ID(id) {}

    int m_ID;
};

/// A marker that scene objects may carry. It has no effect.
class Trellis_ButtonDisableLink final : public Component
{
};

/// Finds the scene's tagged widgets by id. It is filled once, at the start; later widgets are not in it.
class Trellis_IDManager
{
public:
    static constexpr std::string_view kRootName = "UI Root (2D)";

    static void Init();

    /// The component of kind T (or, for Node, the node) of the first widget with that id; null when there is none.
    template <class T>
    static T* FindInID(int id)
    {
        Node* node = FindNode(id);
        if constexpr (std::is_same_v<T, Node>)
            return node;
        else
            return node ? node->Get<T>() : nullptr;
    }

    /// Adds one more handler to the button of that id, if there is one.
    static void SetButtonEvent(int id, Binding handler);

    /// Destroys the node's present children at the end of the frame.
    static void ClearSubObj(Node& parent) { parent.DestroyChildren(); }

    template <class T>
    static T* FindInChildren(Node& root, std::string_view name)
    {
        Node* node = root.Find(name);
        return node ? node->Get<T>() : nullptr;
    }

private:
    static Node* FindNode(int id);
};
} // namespace cobalt
