#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace YmoGames::Mivora::Drive {

// For every popup, by class name, a way to open it with the game's current data.
const std::map<std::string, std::function<void()>, std::less<>>& PopupCatalog();

// The same for the lessons that no moment of play opens, which stand over the screens rather than among the popups.
const std::map<std::string, std::function<void()>, std::less<>>& LessonCatalog();

// The class names of those that are open, bottom first.
std::vector<std::string> OpenPopupNames();

}
