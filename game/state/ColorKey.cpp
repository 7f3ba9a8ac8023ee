/*
 * Starts from white, which is the colour handed back when the cell does not parse.
 */
#include "game/state/ColorKey.h"

#include <string>

engine::Color SheetColor(std::string_view hexDigits) {
    engine::Color color = engine::Color::white();
    engine::Color::TryParseHtmlString("#" + std::string(hexDigits), color);
    return color;
}
