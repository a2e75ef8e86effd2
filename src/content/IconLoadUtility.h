#pragma once

#include <string>

#include "engine/core/Routine.h"
#include "engine/widgets/Image.h"
#include "model/AppDataType.h"
#include "model/collection/Presents.h"

/// Puts the content's pictures into image widgets. The caller starts a routine, which hides the
/// image's object and shows it again once it has the picture. None of them opens a bundle: they
/// wait a few frames for it, and then give up quietly.
namespace Ovlo::IconLoadUtility {

Routine SetIconImage(Ref<Image> img, std::string bundleName, std::string assetName);
/// A kind without icons leaves the image alone.
Routine SetIconImage(Ref<Image> img, ObjKind kind, int id);
Routine SetCharaIcon(Ref<Image> img, int id);
Routine SetPostIcon(Ref<Image> img, PresentFromIconKind kind, int id);
/// For what the player has yet to discover.
Routine SetQuestionIconImage(Ref<Image> img);
Routine SetTutorialImage(Ref<Image> img, std::string assetPath);

/// Never waits: null unless the bundle is open.
Sprite GetIconImage(ObjKind kind, int id);

}  // namespace Ovlo::IconLoadUtility
