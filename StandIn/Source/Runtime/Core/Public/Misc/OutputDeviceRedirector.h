// FOutputDeviceRedirector (GLog): fans every log line out to the attached output devices.
#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Misc/OutputDevice.h"

#include <mutex>

class CORE_API FOutputDeviceRedirector final : public FOutputDevice
{
public:
	FOutputDeviceRedirector();
	~FOutputDeviceRedirector() override;

	static FOutputDeviceRedirector* Get();

	void AddOutputDevice(FOutputDevice* OutputDevice);
	void RemoveOutputDevice(FOutputDevice* OutputDevice);
	bool IsRedirectingTo(FOutputDevice* OutputDevice);

	// While the backlog is on, every line is also kept so that devices added later can replay it.
	void EnableBacklog(bool bEnable);
	void SerializeBacklog(FOutputDevice* OutputDevice);

	void Serialize(const TCHAR* Data, ELogVerbosity::Type Verbosity, const FName& Category, const double Time) override;
	void Serialize(const TCHAR* Data, ELogVerbosity::Type Verbosity, const FName& Category) override;
	void Flush() override;
	void FlushThreadedLogs() { Flush(); }
	void PanicFlushThreadedLogs() { Flush(); }
	void SetCurrentThreadAsPrimaryThread() {}
	void TearDown() override;
	bool CanBeUsedOnAnyThread() const override { return true; }
	bool CanBeUsedOnMultipleThreads() const override { return true; }

private:
	struct FBacklogLine
	{
		FString Data;
		ELogVerbosity::Type Verbosity;
		FName Category;
		double Time;
	};

	std::recursive_mutex Mutex;
	TArray<FOutputDevice*> OutputDevices;
	TArray<FBacklogLine> Backlog;
	bool bEnableBacklog = false;
};

CORE_API FOutputDeviceRedirector* GetGlobalLogSingleton();
#define GLog GetGlobalLogSingleton()
