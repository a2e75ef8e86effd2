#pragma once

#include <string>
#include <vector>

#include "engine/overlay/GuiLayer.h"
#include "engine/text/Strings.h"

namespace Ovlo {

/// Named one-line messages in boxes down the screen. The list is emptied every so often, so whoever
/// has something to show adds it every frame.
class ShowMessage {
public:
    static inline GuiStyle style;
    /// Its size is each box's.
    static inline GuiRect rect;
    static inline float IntervalSize = 28;
    static inline float ClearTime = 0.5f;
    static inline bool IsActive = true;

    /// Replaces the message of that name.
    static void Add(const std::string& name, const std::string& message);
    template <class Number>
    requires std::is_arithmetic_v<Number>
    static void Add(const std::string& name, Number value) {
        if constexpr (std::is_same_v<Number, bool>) {
            // The tails make a flag's change easy to see.
            Add(name, value ? "True~~~~~~~" : "False.....");
        } else {
            Add(name, Format("{0}", value));
        }
    }

    static void Tick();
    static void DrawGUI(Gui& gui, float showMessageY);
    static void ClearAll();

    /// What the boxes read, from the top.
    static std::vector<std::string> Lines();

private:
    static void Display(Gui& gui, float showMessageY);

    static inline std::vector<std::string> names;
    static inline std::vector<std::string> messages;
    static inline float nowTime = 0;
};

/// Measures the frame rate, and shows it as the message "fps".
class ShowFPS {
public:
    void Tick();

private:
    static constexpr float updateInterval = 0.5f;

    float accum = 0;
    int frames = 0;
    float timeleft = updateInterval;
    std::string format;
};

}  // namespace Ovlo
