/*
 * Loads the message table, looks texts up by id and writes them onto the labels registered under
 * the same ids. Loading has to come before either Init function, or the labels would be given
 * empty texts. The language is chosen at each lookup, so labels set here change language only when
 * they are set again.
 */
#include "core/ErrorList.h"

#include "core/tables/TableText.h"
#include "engine/platform/Files.h"
#include "engine/widgets/Label.h"
#include "ui/framework/Trellis_IDManager.h"

#include <algorithm>
#include <stdexcept>

namespace cobalt
{
namespace
{
constexpr int kLastRegisteredCaption = 20500;
constexpr int kFirstTitleCaption = 20202;
constexpr int kLastTitleCaption = 20218;

void Relabel(int firstId, int lastId)
{
    // Both ends are included, and ids without a registered label are passed over.
    for (int id = firstId; id <= lastId; ++id)
    {
        if (Label* label = Trellis_IDManager::FindInID<Label>(id))
            label->SetText(ErrorList::GetErrorText(id));
    }
}
} // namespace

void ErrorList::Load_ErrorListFile(std::string_view path)
{
    m_ErrorList.clear();
    const std::string text = Files::LoadTextResource(path);
    TableText(path, text).ForEachRow([](int, RowReader& cells) {
        ErrorListStruct message;
        cells.Read(message.m_Index, message.m_Text);
        m_ErrorList.push_back(std::move(message));
    });
    // Rows end in CRLF: a file whose line ends were changed reads as its header alone, and every text would be empty.
    if (m_ErrorList.empty())
        throw std::runtime_error(std::string(path) + " holds no messages: are its rows ended by CRLF?");
}

std::string ErrorList::GetErrorText(int id)
{
    // Nothing sorts the list, so it is searched from the front.
    const auto message = std::ranges::find(m_ErrorList, id, &ErrorListStruct::m_Index);
    return message == m_ErrorList.end() ? std::string() : message->m_Text.Current();
}

void ErrorList::InitVoidDefaultText_BeforeLogin()
{
    Relabel(kFirstTitleCaption, kLastTitleCaption);
}

void ErrorList::InitVoidDefaultText()
{
    // This range also covers the title captions, 20202 to 20218.
    Relabel(kFirstCaption, kLastRegisteredCaption);
}
} // namespace cobalt
