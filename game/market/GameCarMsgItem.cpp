/*
 * Fills the car info widget from one CarData and its configuration row, then colours the stars by
 * the car's condition. Init stores the car before CarStar reads it, and LitStars counts back from
 * the colours.
 */
#include "game/market/GameCarMsgItem.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/frame/GameLocalization.h"
#include "game/market/GameBuySceneManager.h"
#include "game/state/GameData.h"

void GameCarMsgItem::Init(std::shared_ptr<CarData> car) {
    SelfCarMsg = std::move(car);
    // A null car clears the stored pointer but leaves the earlier texts and stars on show.
    if (!SelfCarMsg) return;
    auto config = GameData::Instance().AllCarConfigurationDic.get(SelfCarMsg->Type);
    if (m_Icon && config)
        m_Icon->SetSprite(engine::Sprite::Load(engine::Format(GameBuySceneManager::CarLevelIcon, config->Level)));
    if (nametxt)
        nametxt->SetText(GameData::SetTxtSize(GameLocalization::Get(config ? config->NameKey() : SelfCarMsg->NameKey()),
                                              nametxt->fontSize(), 1));
    if (destxt) destxt->SetText(config ? GameLocalization::Get(config->DesKey()) : std::string());
    const int years = SelfCarMsg->AgeYears();
    if (yearstxt) {
        yearstxt->gameObject()->SetActive(false);
        yearstxt->SetText(engine::Format("{0} {1}", years, GameLocalization::Get("txt_units_year")));
    }
    if (kmtxt) kmtxt->SetText(GameBuySceneManager::KmYearText(*SelfCarMsg));
    CarStar();
}

void GameCarMsgItem::CarStar() {
    const int star = SelfCarMsg && SelfCarMsg->CarStar ? SelfCarMsg->CarStar->Star : 0;
    // With 3 stars, indices 0 to 2 get the lit colour and the rest the dim one; a car without star
    // data lights none.
    for (size_t s = 0; s < StarState.size(); ++s)
        if (StarState[s]) StarState[s]->SetColor(static_cast<int>(s) < star ? StarColors[0] : StarColors[1]);
}

int GameCarMsgItem::LitStars() const {
    int lit = 0;
    // Works while the two StarColors differ; equal colours would count every star as lit.
    for (const auto& s : StarState)
        if (s && s->color() == StarColors[0]) ++lit;
    return lit;
}
