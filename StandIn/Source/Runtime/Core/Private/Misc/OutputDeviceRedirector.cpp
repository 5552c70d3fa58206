/*
 * Passes each log line to all registered output devices and can keep a backlog for devices that
 * arrive late. One recursive mutex guards the device list and the backlog, so a device that logs
 * or registers another device while being called does not deadlock on its own thread. Devices are
 * held as plain pointers and are never deleted here, so their owner must remove them before
 * destroying them.
 */
#include "Misc/OutputDeviceRedirector.h"

FOutputDeviceRedirector::FOutputDeviceRedirector() = default;
FOutputDeviceRedirector::~FOutputDeviceRedirector() = default;

FOutputDeviceRedirector* FOutputDeviceRedirector::Get()
{
	// Never destroyed: static destructors elsewhere may still log.
	static FOutputDeviceRedirector* Singleton = new FOutputDeviceRedirector();
	return Singleton;
}

FOutputDeviceRedirector* GetGlobalLogSingleton()
{
	return FOutputDeviceRedirector::Get();
}

void FOutputDeviceRedirector::AddOutputDevice(FOutputDevice* OutputDevice)
{
	if (!OutputDevice)
	{
		return;
	}
	std::lock_guard<std::recursive_mutex> Lock(Mutex);
	// Adding a device twice has no effect, so it receives each line once.
	OutputDevices.AddUnique(OutputDevice);
}

void FOutputDeviceRedirector::RemoveOutputDevice(FOutputDevice* OutputDevice)
{
	std::lock_guard<std::recursive_mutex> Lock(Mutex);
	OutputDevices.Remove(OutputDevice);
}

bool FOutputDeviceRedirector::IsRedirectingTo(FOutputDevice* OutputDevice)
{
	std::lock_guard<std::recursive_mutex> Lock(Mutex);
	return OutputDevices.Contains(OutputDevice);
}

void FOutputDeviceRedirector::EnableBacklog(bool bEnable)
{
	std::lock_guard<std::recursive_mutex> Lock(Mutex);
	bEnableBacklog = bEnable;
	// Turning the backlog off also discards the lines collected so far.
	if (!bEnable)
	{
		Backlog.Empty();
	}
}

// Replays the lines in the order they were logged and keeps them, so several devices can be
// served. The device must not be null and is not registered by this call.
void FOutputDeviceRedirector::SerializeBacklog(FOutputDevice* OutputDevice)
{
	std::lock_guard<std::recursive_mutex> Lock(Mutex);
	for (const FBacklogLine& Line : Backlog)
	{
		OutputDevice->Serialize(*Line.Data, Line.Verbosity, Line.Category, Line.Time);
	}
}

void FOutputDeviceRedirector::Serialize(const TCHAR* Data, ELogVerbosity::Type Verbosity, const FName& Category, const double Time)
{
	std::lock_guard<std::recursive_mutex> Lock(Mutex);
	if (bEnableBacklog)
	{
		Backlog.Add(FBacklogLine{FString(Data), Verbosity, Category, Time});
	}
	// A copy, so that a device may add or remove devices while it is called.
	const TArray<FOutputDevice*> Devices = OutputDevices;
	for (FOutputDevice* Device : Devices)
	{
		// An earlier device in this loop may have removed this one, and its pointer may no longer
		// be valid.
		if (OutputDevices.Contains(Device))
		{
			Device->Serialize(Data, Verbosity, Category, Time);
		}
	}
}

void FOutputDeviceRedirector::Serialize(const TCHAR* Data, ELogVerbosity::Type Verbosity, const FName& Category)
{
	// A negative time means none was given; FormatLogLine leaves out the seconds stamp for it.
	Serialize(Data, Verbosity, Category, -1.0);
}

void FOutputDeviceRedirector::Flush()
{
	std::lock_guard<std::recursive_mutex> Lock(Mutex);
	for (FOutputDevice* Device : OutputDevices)
	{
		Device->Flush();
	}
}

void FOutputDeviceRedirector::TearDown()
{
	TArray<FOutputDevice*> Devices;
	{
		// The list is emptied under the lock, but the devices are called after it is released.
		// Lines logged from then on no longer reach them.
		std::lock_guard<std::recursive_mutex> Lock(Mutex);
		Devices = MoveTemp(OutputDevices);
		OutputDevices.Reset();
		Backlog.Empty();
	}
	for (FOutputDevice* Device : Devices)
	{
		Device->Flush();
		Device->TearDown();
	}
}
