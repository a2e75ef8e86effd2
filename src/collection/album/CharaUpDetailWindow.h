#pragma once

#include "collection/album/AlbumEntry.h"
#include "engine/widgets/Label.h"
#include "ui/WindowBase.h"

namespace Ovlo {

class CharaControl;
struct CharacterInfoMasterData;

struct CharaUpDetailWindowPara : AlbumDetailPara {
    explicit CharaUpDetailWindowPara(AlbumEntry entry = nullptr, AlbumUpdateViewCB onSeen = nullptr)
        : AlbumDetailPara(entry, onSeen) {
        IsOpenCloseAniWithFade = true;
    }

    int CharaID() const { return albumFriend->chara_id; }
    int CountVisited() const { return albumFriend->visit_count; }
    /// A visit that the player did not see does not count.
    bool IsVisited() const { return albumFriend->visitType() == AlbumGetList::VisitType::Saw; }
    bool IsTresure() const { return IsVisited() && albumFriend->haveTreasure; }
};

class CharaUpDetailWindowView : public WindowViewBase {
public:
    NoParameterDel OnClickTresureDetailEvent;
    NoParameterDel OnClickCharaEvent;

    void OnClick_TresureDetail() { OnClickTresureDetailEvent(); }
    void OnClick_Chara() { OnClickCharaEvent(); }

    void OnOpenBeforAni(WindowParameter& p) override;

private:
    void SetupOnVisited(const CharacterInfoMasterData& chara, const CharaUpDetailWindowPara& para);
    void SetupOnUnknown(std::string name);

    Ref<Image> m_IconGoods;
    Ref<Image> m_IconDish;
    Ref<Image> m_IconTresure;
    Ref<Label> m_CharaName;
    Ref<Label> m_Detail;
    Ref<Label> m_CountVisited;
    /// These stand in for what the player does not know yet.
    Ref<GameObject> m_DetailQuestion;
    Ref<GameObject> m_FavoriteQuestion;
    Ref<GameObject> m_TresureQuestion;

    OVLO_DESCRIBE(CharaUpDetailWindowView, (WindowViewBase), m_IconGoods, m_IconDish, m_IconTresure,
                  m_CharaName, m_Detail, m_CountVisited, m_DetailQuestion, m_FavoriteQuestion,
                  m_TresureQuestion, OnClick_TresureDetail, OnClick_Chara)
};

/// A friend's own page of the album. One that has only come unseen stands dark and still, with
/// nothing but its name.
class CharaUpDetailWindow : public Window<CharaUpDetailWindowView, CharaUpDetailWindowPara> {
protected:
    void SettingView() override;
    void OnOpenBeforeAni(WindowParameter& p) override;
    void OnOpenAniEnd(WindowParameter& p) override;
    void OnCloseAniEnd() override;

private:
    void OpenTresureDetail();
    void PlayTapAnimation();
    void OnCloseEvent();

    Ref<GameObject> m_CharaParent;
    Ref<CharaControl> charaCon;

    OVLO_DESCRIBE(CharaUpDetailWindow, (WindowBase), m_CharaParent)
};

}  // namespace Ovlo
