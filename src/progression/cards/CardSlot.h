#pragma once

#include "engine/scene/Component.h"
#include "progression/cards/CardDraw.h"

namespace cobalt
{

class Label;
class Sprite;

/// One card: an offer of the pick, which shows what it would add, or a line of the list, which shows the total.
class CardSlot final : public Component
{
public:
    void SetType(const CardListMix& card, bool forCardList);
    void ClickCard();

    Ref<Sprite> m_IconSprite;
    Ref<Label> m_TextLabel;
    Ref<Label> m_LvLabel;
    // These four are optional.
    Ref<Label> m_TitleLabel;
    Ref<Sprite> m_BgFrame;
    Ref<Sprite> m_GradeSprite;
    /// The face of the unit that the card strengthens.
    Ref<Sprite> m_FaceSprite;

    CardListMix m_pCardListMix;
    bool m_ForCardListWindow = false;
    /// In the list, the row that it shows.
    int m_FixCADIndex = -1;

private:
    int ShownLevel() const;
    std::string Description() const;
};

} // namespace cobalt
