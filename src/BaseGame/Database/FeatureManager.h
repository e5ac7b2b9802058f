#pragma once

#include "BaseGame/Common/CallbackRegistry.h"
#include "BaseGame/Database/CloudSaveManager.h"
#include "BaseGame/Database/RecordManager.h"

namespace YmoGames::Mivora::inline BaseGame {

// What the data lifecycle asks of each manager whose record has a cloud copy.
class CloudDataOwner : public Component {
public:
    using Component::Component;

    // Loads the record or starts a new one, and repairs it.
    virtual void ReloadData() = 0;
    // Gives the record its first-run values, and queues it.
    virtual void ResetData() = 0;
    // Brings the record in line with the configuration, and queues it if that changed anything.
    virtual void RepairData() = 0;

    virtual Task<Status> UploadData() = 0;
    // Changes nothing yet: it yields the step that puts the cloud copy in the record's place.
    virtual Task<Result<Action>> DownloadData() = 0;
};

// The base of a feature's manager, which supplies ResetData and Repair.
template<typename Self, typename Record>
class FeatureManager : public RecordManager<Self, Record, CloudDataOwner> {
public:
    using RecordManager<Self, Record, CloudDataOwner>::RecordManager;

    // Whether this run found a record on the device.
    bool HadRecord() const { return _hadRecord; }

    void ReloadData() override
    {
        _hadRecord = this->LoadRecord();
        if (!_hadRecord)
            this->ResetData();
        RepairData();
    }

    void RepairData() final
    {
        const Json before = WriteJson(this->dataModel);
        Repair();
        if (WriteJson(this->dataModel) != before)
            this->Push();
    }

    Task<Status> UploadData() final { return CloudSaveManager::Instance()->SaveAsync(this->dataModel.ToCloudModel()); }

    Task<Result<Action>> DownloadData() final
    {
        const auto copy = co_await CloudSaveManager::Instance()->LoadAsync<CloudModel<Record>>();
        if (!copy)
            co_return copy.GetFailure();
        co_return Action([this, cloudModel = *copy] {
            if (cloudModel && !this->dataModel.FromCloudModel(*cloudModel))
                this->Push();
        });
    }

protected:
    // Makes every value safe to use as an index, a size or a divisor. Behind this, code trusts the record.
    virtual void Repair() {}

private:
    bool _hadRecord = false;
};

}
