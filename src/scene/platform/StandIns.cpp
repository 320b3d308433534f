/*
 * Builds the test store, the test advertising and a share sheet as components under the scene's
 * system, and points the current application's platform at them.
 */
#include "scene/platform/StandIns.h"

#include "engine/platform/Application.h"
#include "scene/platform/TestAdvertising.h"
#include "scene/platform/TestStore.h"

namespace cobalt
{
namespace
{
/// Shares a picture by having the desktop open it.
class DesktopShareSheet final : public Component, public ShareSheet
{
    void Share(const std::filesystem::path& picture, const std::string&, const std::string&) override
    {
        Application::Current().platform.open(picture.string());
    }
};
} // namespace

void BuildStandIns(SceneParts& scene)
{
    Platform& platform = Application::Current().platform;
    auto& store = AddComponentNode<TestStore>(scene.system);
    // The store's panel and labels are built before the platform learns of it, since Buy writes to
    // them.
    store.BuildLayout();
    platform.store = &store;

    auto& advertising = AddComponentNode<TestAdvertising>(scene.system);
    advertising.BuildLayout();
    platform.advertising = &advertising;

    platform.shareSheet = &AddComponentNode<DesktopShareSheet>(scene.system);
}
} // namespace cobalt
