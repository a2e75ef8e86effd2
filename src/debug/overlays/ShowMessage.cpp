#include "debug/overlays/ShowMessage.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace Ovlo {

void ShowMessage::Add(const std::string& name, const std::string& message) {
    if (!IsActive) {
        return;
    }
    const std::size_t index = std::ranges::find(names, name) - names.begin();
    if (index == names.size()) {
        names.push_back(name);
        messages.emplace_back();
    }
    messages[index] = message;
}

void ShowMessage::Tick() {
    if (IsActive && ClearTime > nowTime) {
        nowTime += Time::DeltaTime();
    } else if (IsActive) {
        ClearAll();
        nowTime = 0;
    }
}

void ShowMessage::ClearAll() {
    names.clear();
    messages.clear();
}

std::vector<std::string> ShowMessage::Lines() {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < names.size(); ++i) {
        lines.push_back(names[i] + " : " + messages[i]);
    }
    return lines;
}

void ShowMessage::DrawGUI(Gui& gui, float showMessageY) {
    if (IsActive) {
        Display(gui, showMessageY);
    }
}

void ShowMessage::Display(Gui& gui, float showMessageY) {
    for (const std::string& line : Lines()) {
        gui.Box({0, showMessageY, rect.width, rect.height}, line, style);
        showMessageY += IntervalSize;
    }
}

void ShowFPS::Tick() {
    // A frame that is hurried along for a scene load may take no time at all.
    if (const float duration = Time::DeltaTime(); duration > 0) {
        timeleft -= duration;
        accum += Time::TimeScale() / duration;
        ++frames;
    }
    if (timeleft <= 0) {
        format = Format("{0:F2} FPS", accum / float(frames));
        accum = 0;
        frames = 0;
        timeleft = updateInterval;
    }
    ShowMessage::Add("fps", format);
}

}  // namespace Ovlo
