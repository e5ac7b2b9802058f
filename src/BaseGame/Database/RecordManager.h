#pragma once

#include "BaseGame/Common/CallbackRegistry.h"
#include "BaseGame/Database/SaveDataManager.h"

namespace YmoGames::Mivora::inline BaseGame {

// The base of a manager that owns a saved record.
template<typename Self, typename Record, typename Base = Component>
class RecordManager : public Singleton<Self, Base> {
public:
    using Singleton<Self, Base>::Singleton;

    // Read by anybody; changed only by its manager.
    Record dataModel;

protected:
    void Push() const { SaveDataManager::Instance()->PushModel(dataModel); }

    // A change is queued first and reported afterwards.
    void Commit(CallbackRegistry& listeners) const
    {
        Push();
        listeners.Invoke();
    }

    template<typename T>
    void Store(T& field, std::type_identity_t<T> value) const
    {
        field = value;
        Push();
    }

    void Increase(int32_t& counter, int64_t amount) const
    {
        AddSaturating(counter, amount);
        Push();
    }

    // Writes at once, and leaves it to the queue only when that fails.
    void SaveNow() const
    {
        if (!dataModel.Save())
            Push();
    }

    // Says whether there was a record to load.
    bool LoadRecord()
    {
        std::optional<Record> stored = Record::Load();
        if (stored)
            dataModel = std::move(*stored);
        return stored.has_value();
    }
};

}
