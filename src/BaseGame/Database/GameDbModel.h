#pragma once

#include "BaseGame/Common/SaveFile.h"
#include "BaseGame/Database/Fields.h"
#include "Engine/Core/ClassName.h"
#include "Engine/Core/Strings.h"

namespace YmoGames::inline Models {

// A saved record, as the save queue sees it.
class GameDbModel {
public:
    virtual ~GameDbModel() = default;

    virtual Platform::Status Save() const = 0;
};

// A saved record's twin in the cloud: the same fields under their short keys.
template<typename Record>
struct CloudModel {
    static std::string Key() { return ReplaceAll(ClassName<Record>(), "DbModel", "CloudModel"); }

    static std::optional<CloudModel> FromJson(const Json& json)
    {
        auto read = ReadJson<Record>(json, Keys::Short);
        return read ? std::optional(CloudModel{std::move(*read)}) : std::nullopt;
    }

    Json ToJson() const { return WriteJson(fields, Keys::Short); }

    Record fields;
};

// Gives a record, whose class name is its key, all that follows from its table of fields.
template<typename Record>
class SavedRecord : public GameDbModel {
public:
    using Self = Record;

    static std::optional<Record> Load()
    {
        std::optional<Record> record;
        Mivora::SaveFile::Load(ClassName<Record>(),
                               [&record](const Json& json) { return (record = ReadJson<Record>(json)).has_value(); });
        return record;
    }

    Platform::Status Save() const final
    {
        return Mivora::SaveFile::Save(ClassName<Record>(), WriteJson(static_cast<const Record&>(*this)));
    }

    CloudModel<Record> ToCloudModel() const { return {static_cast<const Record&>(*this)}; }

    // Writes the record at once.
    Platform::Status FromCloudModel(const CloudModel<Record>& cloudModel)
    {
        static_cast<Record&>(*this) = cloudModel.fields;
        return Save();
    }
};

}
