/*
 * Stores the chosen language and rewrites the texts in place. Captions are fetched again by their
 * tag's id, then every label in the scene is recomposed.
 */
#include "ui/options/LanguageSelectWindow.h"

#include "core/ErrorList.h"
#include "core/Main.h"
#include "core/UserData.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "ui/framework/PlainWindow.h"
#include "ui/framework/Trellis_IDManager.h"

namespace cobalt
{
void LanguageSelectWindow::OpenWindow()
{
    OpenPlainly(*this);
    m_Btns.at(CurrentLanguage())->SetOn(true);
}

void LanguageSelectWindow::CloseWindow()
{
    ClosePlainly(*this);
}

void LanguageSelectWindow::Select(int language)
{
    // Stored before relabelling, so that the texts are fetched in the new language.
    User().m_SelectedLanguageIndex = language;
    ChangeLabelText();
}

void LanguageSelectWindow::ChangeLabelText()
{
    for (const Trellis_ID* tag : m_UIRoot->GetAllInChildren<Trellis_ID>())
    {
        Label* label = tag->GetNode().Get<Label>();
        // Tags without a label, or with an id below the first caption, are passed over.
        if (label && tag->m_ID >= ErrorList::kFirstCaption)
            label->SetText(ErrorList::GetErrorText(tag->m_ID));
    }
    RecomposeLabels();
}

void LanguageSelectWindow::RecomposeLabels()
{
    // Starts from the parent, if there is one, to reach labels outside the interface too.
    Node& scene = m_UIRoot->Parent() ? *m_UIRoot->Parent() : *m_UIRoot;
    for (const Ref<Label>& label : scene.GetAllInChildren<Label>())
        label->Recompose();
}
} // namespace cobalt
