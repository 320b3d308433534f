/*
 * Publishes the scene's singletons and then does the upkeep of each frame: auto-save, server clock
 * and back key. Awake copies the references into the static members, and whatever goes through
 * User(), Tables() or Main::m_ relies on that. Saving, on the timer or on a pause, waits until the
 * login has ended.
 */
#include "core/Main.h"

#include "core/BackKey.h"
#include "core/CommonFuctions.h"
#include "core/Language.h"
#include "core/UserData.h"
#include "economy/summons/GotchaWindow.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Input.h"
#include "ui/framework/Trellis_IDManager.h"
#include "ui/options/OptionWindow.h"
#include "ui/title/IntroWindow.h"

namespace cobalt
{
namespace
{
constexpr size_t kTweenPool = 3200;
constexpr int kFramesPerSecond = 30;
constexpr float kMostSecondsForLastSave = 10;
} // namespace

std::vector<std::string_view> Main::Unpublished()
{
    std::vector<std::string_view> names;
#define COBALT_CHECK(Class)                                                                                            \
    if (!m_##Class)                                                                                                    \
        names.push_back(#Class);
    COBALT_SINGLETONS(COBALT_CHECK)
    COBALT_CHECK(UICamera)
#undef COBALT_CHECK
    return names;
}

void Main::Awake()
{
    Tween::Init(kTweenPool);
    SetNumberMarksSource(PlayerNumberMarks);
    Application& application = Application::Current();
    application.keepsScreenAwake = true;
    application.targetFrameRate = kFramesPerSecond;
    application.runsInBackground = false;
    // User() is called inside the lambda because the user data is published only further down. The
    // quit is held back for at most ten seconds.
    application.DelayQuitWhile([] { return User().IsSaving(); }, kMostSecondsForLastSave);

#define COBALT_COPY(Class) m_##Class = temp_##Class;
    COBALT_SINGLETONS(COBALT_COPY)
    COBALT_COPY(UICamera)
#undef COBALT_COPY
    m_ServerTime = 0;
    // Gives the first Update a starting point; from zero it would add all the time since 1970 to
    // the server clock.
    m_LastCheckTime = Time::UtcNow();

    // These steps follow the copying because they go through the references just published.
    Trellis_IDManager::Init();
    m_OptionWindow->LoadOptionStateFile();
    m_IntroWindow->LoadIntroShowStateFile();
    m_GotchaWindow->InitDropPercent();
}

void Main::Update()
{
    m_fAutoSaveTime -= Time::Delta();
    // The timer also runs before login, so once it has passed zero the first save comes as soon as
    // the login ends.
    if (m_fAutoSaveTime < 0 && User().m_isLoginEnd)
    {
        // The timer counts scaled seconds, so at speed 2 it is set to 600 and still lasts 300 real
        // ones.
        m_fAutoSaveTime = Time::Scale() * kAutoSaveSeconds;
        User().SaveUserData();
    }

    const double now = Time::UtcNow();
    // Reads the last check and replaces it in one step, so no interval is counted twice or left
    // out.
    m_ServerTime += now - std::exchange(m_LastCheckTime, now);

    if (Input::Current().BackWentDown())
        AnswerBackKey();
}

void Main::OnApplicationPause(bool paused)
{
    UserData& user = User();
    if (!user.m_isLoginEnd)
        return;

    Log::Line(paused ? "focusoff" : "focuson");
    if (paused)
    {
        // Set before saving, so that the saved data can hold the time of this pause.
        user.m_LastPauseTime = CommonFuctions::GetRealTimeSec();
        user.SaveUserData();
    }
    else
        user.AddRewardPoint();
}
} // namespace cobalt
