#include "App/Game.h"

#include "Engine/Templates/TemplateLibrary.h"

namespace YmoGames::Mivora {

Game::Game(Assets& assets, AudioOutput& audio, uint64_t seed, PixelSize screen)
    : runtime(assets, audio, seed)
{
    runtime.canvas.Resize(screen);
    runtime.factory.Instantiate("Splash", runtime.canvas.CreateLayer("screens"));
    _popupLayer = runtime.canvas.CreateLayer("popups");
}

bool Game::OpenPopup(std::string_view className)
{
    if (!runtime.assets.Templates().Contains(className))
        return false;
    runtime.factory.Instantiate(className, *_popupLayer);
    return true;
}

std::vector<std::string> Game::OpenPopups() const
{
    std::vector<std::string> names;
    for (const Object* popup : _popupLayer->LivingChildren())
        names.push_back(popup->name);
    return names;
}

}
