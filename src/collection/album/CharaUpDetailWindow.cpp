/*
 * Shows one character's detail. The view fills itself from the master row, in full for a visited
 * character and with the name alone for an unknown one. The window creates the figure, reports the
 * look through the album's callback, and animates the figure just for a visited character. Leaving
 * asks for the waiting album and then closes; a treasure's detail opens after the closing
 * animation, through the stored callback.
 */
#include "collection/album/CharaUpDetailWindow.h"

#include "collection/album/TreasureDetailWindow.h"
#include "engine/scene/ComponentType.h"
#include "engine/text/Strings.h"
#include "field/visitors/CharaControl.h"
#include "model/master/MasterData.h"
#include "shop/inventory/IconAndNameView.h"

namespace Ovlo {

const RegisterComponents<CharaUpDetailWindow, CharaUpDetailWindowView> registered;

namespace {

constexpr const char* TEXT_COUNT_VISITED = "来た回数：{0}回";

void ShowText(Label& label, std::string text) {
    label.text = std::move(text);
    label.SetActive(true);
}

}  // namespace

// The template hides every label and icon, and shows the placeholders.
void CharaUpDetailWindowView::OnOpenBeforAni(WindowParameter& p) {
    const auto& para = dynamic_cast<CharaUpDetailWindowPara&>(p);
    // A character that the table lacks leaves the template as it is, with its placeholders and no
    // name.
    if (const auto chara = FindMaster<CharacterInfoMasterDataList>(para.CharaID())) {
        para.IsVisited() ? SetupOnVisited(*chara, para) : SetupOnUnknown(chara->name);
    }
}

void CharaUpDetailWindowView::SetupOnVisited(const CharacterInfoMasterData& chara,
                                             const CharaUpDetailWindowPara& para) {
    ShowText(*m_CharaName, chara.name);
    ShowText(*m_Detail, chara.description);
    // Three visits read "来た回数：3回".
    ShowText(*m_CountVisited, Format(TEXT_COUNT_VISITED, para.CountVisited()));
    m_DetailQuestion->SetActive(false);
    m_FavoriteQuestion->SetActive(false);
    // This placeholder stays until the treasure is held; the other two go for a visited character
    // even if no favourite is set.
    m_TresureQuestion->SetActive(!para.IsTresure());
    if (para.IsTresure()) {
        ShowIcon(m_IconTresure, ObjKind::TREASURE, para.albumFriend->TreasureId());
    }
    // An id of 0 leaves the icon hidden. Goods and recipe are tested apart, so both, one or
    // neither can show.
    if (chara.favorite_goods_id != 0) {
        ShowIcon(m_IconGoods, ObjKind::GOODS, chara.favorite_goods_id);
    }
    if (chara.favorite_recipe_id != 0) {
        ShowIcon(m_IconDish, ObjKind::RECIPE, chara.favorite_recipe_id);
    }
}

void CharaUpDetailWindowView::SetupOnUnknown(std::string name) {
    ShowText(*m_CharaName, std::move(name));
}

void CharaUpDetailWindow::SettingView() {
    WindowBase::SettingView();
    View().OnClickTresureDetailEvent = [this] { OpenTresureDetail(); };
    View().OnClickCharaEvent = [this] { PlayTapAnimation(); };
    View().OnCloseEvent = [this] { OnCloseEvent(); };
}

void CharaUpDetailWindow::OnOpenBeforeAni(WindowParameter& p) {
    // This can come back null, so each later use of charaCon checks it first.
    charaCon = CharaControl::CreateOnUI(Para().CharaID(), m_CharaParent);
    if (charaCon) {
        charaCon->GetComponent<Skeleton>()->tint = Para().IsVisited() ? Colors::White : UNSEEN_TINT;
    }
    WindowBase::OnOpenBeforeAni(p);
    // Called at each opening; AlbumWindow::UpdateView finds out whether there is still a mark to
    // clear.
    Para().albumUpdateViewCB(Para().albumFriend, AlbumType::Chara, nullptr);
}

void CharaUpDetailWindow::OnOpenAniEnd(WindowParameter& p) {
    WindowBase::OnOpenAniEnd(p);
    if (charaCon && Para().IsVisited()) {
        charaCon->PlayIdel();
    }
}

void CharaUpDetailWindow::PlayTapAnimation() {
    if (charaCon && Para().IsVisited()) {
        charaCon->PlayTapAnimation(false);
    }
}

void CharaUpDetailWindow::OpenTresureDetail() {
    // Stored before the close and run at its end, so the treasure opens after this window has
    // gone. Para() is read at that time, so the parameter has to last until then.
    callback = [this] {
        baseUIManager->Open<TreasureDetailWindow>(std::make_shared<TreasureDetailWindowPara>(
            Para().albumFriend, Para().albumUpdateViewCB));
    };
    OnCloseEvent();
}

void CharaUpDetailWindow::OnCloseEvent() {
    // The album turned isOpenStandByWindow off when this window opened, so stand-by opening is
    // made active here before it is asked for.
    baseUIManager->SetActiveOpenStandByWindow();
    baseUIManager->OpenStanByWindow(true);
    CloseWindow();
}

void CharaUpDetailWindow::OnCloseAniEnd() {
    WindowBase::OnCloseAniEnd();
    // An album that is still waiting has been left for the field, by a return from the background.
    baseUIManager->ClearStandByWindow();
    // Comes after the clearing, so that a window opened by the callback starts with nothing left
    // on stand-by.
    RunCallback();
}

}  // namespace Ovlo
