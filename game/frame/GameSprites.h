#pragma once
// Every picture the game names by path, drawn in code: a simple icon of its own shape and colour, so that a
// picture of the screen never shows a blank where an icon belongs. A room adds one with a row in the table
// of GameSprites.cpp or, from its own code before the first load, with one call:
//     GameSprites::Icon(path, GameSprites::Shape::Disc, "#4A90D9");

#include <string>
#include <string_view>
#include <vector>

struct GameSprites {
    enum class Shape { Disc, Square, Diamond, Star, Ring, Triangle };

    // Registers the icon under `path` (a later call for the same path replaces it). `color` is "#RRGGBB";
    // `size` is the sprite's side in pixels.
    static void Icon(const std::string& path, Shape shape, std::string_view color, int size = 64);
    // The table's icons (the currency icons in their plain, "_s" and "_XL" sizes, ...); once a process.
    static void RegisterAll();
    // Every path registered through Icon, in registration order.
    static const std::vector<std::string>& Paths();
};
