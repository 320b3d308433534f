/*
 * Ties a small currency panel to its parts, which are looked up by numeric id. InitGUI has to run
 * first, since SetPoint writes to a label found there.
 */
#include "ui/messages/GoldPanel.h"

#include "engine/platform/Format.h"
#include "engine/widgets/Label.h"
#include "ui/framework/PlainWindow.h"
#include "ui/framework/Trellis_IDManager.h"

namespace cobalt
{
void GoldPanel::InitGUI()
{
    // The ids run from 200 to 204 in the order of the enum, so an entry inserted midway shifts
    // those after it.
    m_MainPanel = Trellis_IDManager::FindInID<Node>(kPanelId);
    m_NickNameLabel = Trellis_IDManager::FindInID<Label>(kNickNameId);
    m_JewelLabel = Trellis_IDManager::FindInID<Label>(kJewelId);
    m_PointLabel = Trellis_IDManager::FindInID<Label>(kPointId);
    Trellis_IDManager::SetButtonEvent(kAddButtonId, BIND(*this, GoldPanel::ClickAddGoldBtn));
}

void GoldPanel::SetPoint(int points)
{
    m_PointLabel->SetText(Format("{0:N0}", points));
}

void GoldPanel::OpenWindow()
{
    OpenPlainly(*this);
}

void GoldPanel::CloseWindow()
{
    ClosePlainly(*this);
}
} // namespace cobalt
