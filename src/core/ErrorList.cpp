#include "core/ErrorList.h"

#include "core/tables/TableText.h"
#include "engine/platform/Files.h"

#include <algorithm>

namespace cobalt
{
void ErrorList::Load_ErrorListFile(std::string_view path)
{
    m_ErrorList.clear();
    const std::string text = Files::LoadTextResource(path);
    TableText(path, text).ForEachRow([](int, RowReader& cells) {
        ErrorListStruct message;
        cells.Read(message.m_Index, message.m_Text);
        m_ErrorList.push_back(std::move(message));
    });
}

std::string ErrorList::GetErrorText(int id)
{
    const auto message = std::ranges::find(m_ErrorList, id, &ErrorListStruct::m_Index);
    return message == m_ErrorList.end() ? std::string() : message->m_Text.Current();
}
} // namespace cobalt
