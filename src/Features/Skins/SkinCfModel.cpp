/*
 * Lays remote values over the local skin lists, converts skins to and from their short-keyed
 * remote form, and checks a configuration for consistency. Entries are matched by place
 * throughout, which is why the checks insist that each index equals its place. The checks return
 * the first problem as text and an empty string when they find none.
 */
#include "Features/Skins/SkinCfModel.h"

#include "Engine/Templates/TemplateLibrary.h"

#include <functional>

namespace YmoGames::inline Models {

namespace {

// Pairs entries by place and never reads the remote index. With five local skins and three remote
// ones, skins 0 to 2 are updated and 3 and 4 keep their values; surplus remote entries are
// ignored, so the list never changes length.
void Overlay(std::vector<SkinItemCfModel>& skins, const std::vector<SkinItemRemoteModel>& remote)
{
    for (size_t place = 0; place < std::min(skins.size(), remote.size()); ++place)
        skins[place].FromJson(remote[place]);
}

// The target type cannot be deduced from the arguments, so callers name both types. std::invoke
// lets the same loop take a static function, as RemoteOf passes, or a member function, as ModelsOf
// passes.
template<typename From, typename To>
std::vector<To> Converted(const std::vector<From>& items, const auto& convert)
{
    std::vector<To> converted;
    converted.reserve(items.size());
    for (const From& item : items)
        converted.push_back(std::invoke(convert, item));
    return converted;
}

std::vector<SkinItemRemoteModel> RemoteOf(const std::vector<SkinItemCfModel>& skins)
{
    return Converted<SkinItemCfModel, SkinItemRemoteModel>(skins, &SkinItemRemoteModel::FromModel);
}

std::vector<SkinItemCfModel> ModelsOf(const std::vector<SkinItemRemoteModel>& items)
{
    return Converted<SkinItemRemoteModel, SkinItemCfModel>(items, &SkinItemRemoteModel::ToModel);
}

// Every text field of a gameplay model names a template, and each is needed.
template<typename Model>
std::string CheckGameplayModels(std::string_view list, const std::vector<Model>& models, size_t skins,
                                const TemplateLibrary& templates)
{
    // Three models for four skins would leave skin 3 without templates, so the lengths must agree
    // before the entries are looked at.
    if (models.size() != skins)
        return fmt::format("{} has {} entries for {} skins", list, models.size(), skins);
    for (size_t place = 0; place < models.size(); ++place) {
        const Model& model = models[place];
        if (model.index != static_cast<int32_t>(place))
            return fmt::format("{}[{}] has the index {}", list, place, model.index);
        std::string problem;
        // Fields() yields a tuple of member pointers, and the fold runs check on each in order.
        // The integer index is skipped at compile time. Testing problem.empty() first keeps the
        // earliest bad field from being overwritten by a later one.
        std::apply(
            [&](const auto&... fields) {
                const auto check = [&](const auto& field) {
                    if constexpr (std::same_as<std::decay_t<decltype(model.*field.member)>, std::string>) {
                        if (problem.empty() && !templates.Contains(model.*field.member))
                            problem = fmt::format("{}[{}].{} names no template: \"{}\"", list, place, field.name,
                                                  model.*field.member);
                    }
                };
                (check(fields), ...);
            },
            Model::Fields());
        if (!problem.empty())
            return problem;
    }
    return {};
}

std::string CheckSkins(std::string_view list, const std::vector<SkinItemCfModel>& skins)
{
    if (skins.empty())
        return fmt::format("{} is empty", list);
    for (size_t place = 0; place < skins.size(); ++place) {
        const SkinItemCfModel& skin = skins[place];
        if (skin.index != static_cast<int32_t>(place))
            return fmt::format("{}[{}] has the index {}", list, place, skin.index);
        // Only Build skins need exactly BuildSteps prices; for other types the length of the list
        // does not matter. The overlay cannot repair a wrong length, since it replaces prices
        // without adding or removing any.
        if (skin.unlockType == SkinUnlockType::Build && skin.listBuildPrice.size() != BuildSteps)
            return fmt::format("{}[{}] is built in {} steps, not {}", list, place, skin.listBuildPrice.size(),
                               BuildSteps);
    }
    return {};
}

}

// The index stays: the saved flags and the lists of templates are found by it. A step that cost nothing could never be
// seen as unpaid, and a negative price would pay the buyer, so neither is taken.
void SkinItemCfModel::FromJson(const SkinItemRemoteModel& json)
{
    name = json.n;
    des = json.d;
    unlockType = static_cast<SkinUnlockType>(json.t);
    // A negative price is ignored and the local one stays; zero is accepted here, unlike in the
    // build steps below.
    if (json.v >= 0)
        unlockValue = json.v;
    isNewSkin = json.s;
    // Each step is judged on its own: local prices 10, 20, 30, 40 with remote 15, 0, 35 become 15,
    // 20, 35, 40. The zero is refused and the missing fourth price leaves the local one.
    for (size_t step = 0; step < std::min(json.b.size(), listBuildPrice.size()); ++step) {
        if (json.b[step] >= 1)
            listBuildPrice[step] = json.b[step];
    }
}

SkinItemRemoteModel SkinItemCfModel::ToJson() const
{
    return SkinItemRemoteModel::FromModel(*this);
}

SkinItemRemoteModel SkinItemRemoteModel::FromModel(const SkinItemCfModel& model)
{
    return {.i = model.index,
            .n = model.name,
            .d = model.des,
            .t = static_cast<int32_t>(model.unlockType),
            .v = model.unlockValue,
            .b = model.listBuildPrice,
            .s = model.isNewSkin};
}

SkinItemCfModel SkinItemRemoteModel::ToModel() const
{
    // The remote form carries no pictures, so frame, icon and iconRw come out empty.
    return {.index = i,
            .name = n,
            .des = d,
            .unlockType = static_cast<SkinUnlockType>(t),
            .unlockValue = v,
            .listBuildPrice = b,
            .isNewSkin = s};
}

SkinRemoteModel SkinRemoteModel::FromModel(const SkinCfModel& model)
{
    return {.s = RemoteOf(model.listSkinCinemaConfig),
            .c = RemoteOf(model.listSkinChairConfig),
            .g = RemoteOf(model.listSkinGroundConfig),
            .h = RemoteOf(model.listSkinHumanConfig)};
}

SkinCfModel SkinRemoteModel::ToModel() const
{
    // The template lists stay empty, so Check reports a problem for any result of this; it can't
    // stand in for a full configuration.
    SkinCfModel model;
    model.listSkinCinemaConfig = ModelsOf(s);
    model.listSkinChairConfig = ModelsOf(c);
    model.listSkinGroundConfig = ModelsOf(g);
    model.listSkinHumanConfig = ModelsOf(h);
    return model;
}

void SkinCfModel::FromJson(const SkinRemoteModel& json)
{
    Overlay(listSkinCinemaConfig, json.s);
    Overlay(listSkinChairConfig, json.c);
    Overlay(listSkinGroundConfig, json.g);
    Overlay(listSkinHumanConfig, json.h);
}

std::string SkinCfModel::Check(const TemplateLibrary& templates) const
{
    // All eight checks run while the list is built, before the loop starts. Their order decides
    // which problem is reported: the skin lists come first, as the later checks measure the
    // template lists against their sizes.
    for (const std::string& problem : {
             CheckSkins("listSkinCinemaConfig", listSkinCinemaConfig),
             CheckSkins("listSkinChairConfig", listSkinChairConfig),
             CheckSkins("listSkinGroundConfig", listSkinGroundConfig),
             CheckSkins("listSkinHumanConfig", listSkinHumanConfig),
             CheckGameplayModels("listSkinCinemaInGame", listSkinCinemaInGame, listSkinCinemaConfig.size(), templates),
             CheckGameplayModels("listSkinChairInGame", listSkinChairInGame, listSkinChairConfig.size(), templates),
             CheckGameplayModels("listSkinGroundInGame", listSkinGroundInGame, listSkinGroundConfig.size(), templates),
             CheckGameplayModels("listSkinHumanInGame", listSkinHumanInGame, listSkinHumanConfig.size(), templates),
         }) {
        if (!problem.empty())
            return problem;
    }
    return {};
}

}
