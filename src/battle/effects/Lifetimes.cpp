#include "battle/effects/Lifetimes.h"

#include "engine/tween/Tween.h"

namespace cobalt
{
void SelfDestruct::Start()
{
    if (selfdestruct_in != 0)
        Tween::DelayedCall(GetNode(), selfdestruct_in, [this] { GetNode().Destroy(); });
}

void SelfDisable::OnEnable()
{
    // The parent owns the call, so that cancelling the object's own tweens does not leave it showing.
    Tween::DelayedCall(*GetNode().Parent(), m_DisableTime, [object = Ref<Node>(GetNode())] {
        if (object)
            object->SetActive(false);
    });
}
} // namespace cobalt
