/*
 * Takes a component through its life: Enable wakes it once and enlists it in the scene's phases,
 * Run passes a phase on to its callback, and Disable delists it. They share m_Places, which holds
 * a list position, kNotListed, or kLeft for a phase that Enable must not join again.
 */
#include "engine/scene/Component.h"

#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"

namespace cobalt
{
void Component::SetActive(bool active)
{
    m_Node->SetActive(active);
}

void Component::StartTask(Task task)
{
    Scene::Current().Tasks().Start(*this, std::move(task));
}

void Component::Enable()
{
    if (!m_IsAwake)
    {
        // Set before the call, so that an Enable reached from within Awake does not run it twice.
        m_IsAwake = true;
        Guarded([this] { Awake(); });
    }
    // Awake may have hidden, destroyed or already enabled it.
    if (m_IsEnabled || !m_Node->IsActiveInHierarchy())
        return;

    m_IsEnabled = true;
    for (size_t phase = 0; phase < m_Places.size(); ++phase)
    {
        if (m_Places[phase] != kLeft)
            m_Places[phase] = Scene::Current().Enlist(Phase(phase), *this);
    }
    Guarded([this] { OnEnable(); });
}

void Component::Disable()
{
    if (!m_IsEnabled)
        return;

    m_IsEnabled = false;
    for (size_t phase = 0; phase < m_Places.size(); ++phase)
    {
        if (m_Places[phase] >= 0)
            Scene::Current().Delist(Phase(phase), std::exchange(m_Places[phase], kNotListed));
    }
    Guarded([this] { OnDisable(); });
}

void Component::Leave(Phase phase)
{
    const int place = std::exchange(m_Places[size_t(phase)], kLeft);
    if (place >= 0)
        Scene::Current().Delist(phase, place);
}

void Component::Run(Phase phase)
{
    if (phase == Phase::Start)
    {
        // Leaving first means that Start is not repeated even if it throws. The kLeft mark also
        // opens the other phases, which are skipped until then.
        Leave(Phase::Start);
        Start();
    }
    else if (m_Places[size_t(Phase::Start)] != kLeft)
        return;
    else if (phase == Phase::FixedUpdate)
        FixedUpdate();
    else if (phase == Phase::Update)
        Update();
    else if (phase == Phase::Animate)
        Animate();
    else
        LateUpdate();
}
} // namespace cobalt
