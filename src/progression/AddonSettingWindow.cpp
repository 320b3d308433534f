#include "progression/AddonSettingWindow.h"

#include "core/Main.h"
#include "core/UserData.h"
#include "core/tables/GameTableManager.h"

#include <span>

namespace cobalt
{
namespace
{
constexpr size_t kEquipSlots = 15;
constexpr int kUnitsPerAddon = 2;

enum StatType
{
    kAttack,
    kHP,
    kUnitCount
};
} // namespace

void AddonSettingWindow::UpdateAddOnUnitAddCnt()
{
    m_ATKBufPercent = m_HPBuffPercent = {};
    m_AddMaxUnitCnt = {};
    for (const int row : std::span(User().m_AddonList).first(kEquipSlots))
    {
        if (row == -1)
            continue;
        const AddonTable& addon = *Tables().Find_ADO_Table(row);
        if (addon.m_StatType == kAttack)
            m_ATKBufPercent.at(addon.m_UnitType) += addon.m_BuffValue;
        else if (addon.m_StatType == kHP)
            m_HPBuffPercent.at(addon.m_UnitType) += addon.m_BuffValue;
        else if (addon.m_StatType == kUnitCount)
            m_AddMaxUnitCnt.at(addon.m_UnitType) += kUnitsPerAddon;
    }
}
} // namespace cobalt
