#pragma once
// A readable account of what the game state holds: each configuration sheet with the rows it gave, and
// the two save files. The terminal front end prints it for its "state" command.

#include <string>
#include <vector>

class GameStateReport {
public:
    static std::vector<std::string> Lines();
};
