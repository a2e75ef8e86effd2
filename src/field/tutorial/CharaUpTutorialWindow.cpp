/*
 * Loads the guide's figure onto the view's stage just before the window opens and passes animation
 * names on to it.
 */
#include "field/tutorial/CharaUpTutorialWindow.h"

#include "content/AssetBundleLoader.h"
#include "content/AssetBundlePathHandler.h"
#include "engine/scene/ComponentType.h"
#include "foundation/Helper.h"

namespace Ovlo {

using namespace AssetBundlePathHandler;

const RegisterComponents<CharaUpTutorialWindow, CharaUpTutorialWindowView> registered;

void CharaUpTutorialWindow::OnOpenBeforeAni(WindowParameter& p) {
    WindowBase::OnOpenBeforeAni(p);
    m_CharaCon = Helper::GetComponent<TutorialChara>(AssetBundleLoader().GetSceneObject(
        TUTORIAL_CHARA_BUNDLE_NAME, TUTORIAL_CHARA_ASSET_NAME, View().CharaParent()));
    if (m_CharaCon) {
        m_CharaCon->Init();
    }
}

void CharaUpTutorialWindow::PlayCharaQuestionAnime(std::string_view animeName) {
    // With no figure loaded the request is dropped, so a script can call this without checking
    // first.
    if (m_CharaCon) {
        m_CharaCon->AnimeChage(animeName);
    }
}

}  // namespace Ovlo
