#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/data/Describe.h"
#include "model/master/MasterRows.h"

// What a row of the tutorial's text table holds, as JSON. Any member may be missing. Positions and
// sizes are in reference units, and pictures are named within the bundle "Tutorial".

namespace Ovlo {

struct TextWindowCommandImageParam {
    Vec3 imagePos{0};
    std::string path;

    OVLO_DESCRIBE(TextWindowCommandImageParam, (), imagePos, path)
};

struct TextWindowCommandFlexibleImageParam : TextWindowCommandImageParam {
    Vec2 size{0};

    OVLO_DESCRIBE(TextWindowCommandFlexibleImageParam, (TextWindowCommandImageParam), size)
};

struct TextWindowCommandTextParam {
    std::string message;
    Vec3 pos{0};

    OVLO_DESCRIBE(TextWindowCommandTextParam, (), message, pos)
};

/// The area that lets a tap through.
struct TutorialClick {
    bool isTouchEnable = false;
    Vec3 pos{0};
    Vec2 size{0};

    OVLO_DESCRIBE(TutorialClick, (), isTouchEnable, pos, size)
};

struct TutorialCommand {
    std::string lavel;

    OVLO_DESCRIBE(TutorialCommand, (), lavel)
};

struct TextWindowCommandParam : TutorialCommand {
    TextWindowCommandType type = TextWindowCommandType::balloon;
    int dataIndex = 0;
    TextWindowCommandFlexibleImageParam frameImageParam;
    TextWindowCommandTextParam textParam;
    std::vector<TextWindowCommandImageParam> imageParam;
    TutorialClick click;
    /// A tap anywhere goes on.
    bool isButton = false;
    /// The name of the object that the positions are measured from, for a text about something
    /// whose place depends on the screen's shape. Without one, it is the middle of the screen.
    std::string origin;

    OVLO_DESCRIBE(TextWindowCommandParam, (TutorialCommand), type, dataIndex, frameImageParam,
                  textParam, imageParam, click, isButton, origin)
};

}  // namespace Ovlo
