/*
 * Connects the three toggles to DeviceManager: Show copies the stored settings to them, and each
 * flip sends the opposite of the stored value, then reads the record back for display.
 */
#include "BaseGame/Device/DeviceSwitches.h"

#include "BaseGame/Device/DeviceManager.h"

namespace YmoGames::Mivora::inline Device {

void DeviceSwitches::Show() const
{
    const DeviceDbModel& device = DeviceManager::Instance()->dataModel;
    music.SetOn(device.music);
    sound.SetOn(device.sound);
    vibration.SetOn(device.vibration);
}

void DeviceSwitches::FlipMusic() const
{
    DeviceManager& device = *DeviceManager::Instance();
    device.SetMusic(!device.dataModel.music);
    music.SetOn(device.dataModel.music);
}

void DeviceSwitches::FlipSound() const
{
    DeviceManager& device = *DeviceManager::Instance();
    device.SetSound(!device.dataModel.sound);
    sound.SetOn(device.dataModel.sound);
    // Must follow SetSound, because PlaySound refuses while the stored setting is off. Vibration
    // needs no such step here, as SetVibration gives its own pulse.
    if (device.dataModel.sound)
        device.PlaySound(AudioId::ButtonClick);
}

void DeviceSwitches::FlipVibration() const
{
    DeviceManager& device = *DeviceManager::Instance();
    device.SetVibration(!device.dataModel.vibration);
    vibration.SetOn(device.dataModel.vibration);
}

}
