// Delegates called from the engine loop at a given interval (the core ticker).
#pragma once

#include "CoreMinimal.h"
#include "Templates/Function.h"

#include <atomic>
#include <mutex>

/** Returns true to keep ticking, false to be removed. The argument is the frame's delta time. */
DECLARE_DELEGATE_RetVal_OneParam(bool, FTickerDelegate, float);

/** A ticker whose delegates may be added and removed from any thread; Tick() runs on the game thread. */
class CORE_API FTSTicker
{
public:
	struct FElement;

	/** Valid while the ticker still holds the delegate. */
	using FDelegateHandle = TWeakPtr<FElement>;

	struct FElement
	{
		/** Time (in the ticker's clock) at which the delegate fires next. */
		double FireTime = 0.0;
		float DelayTime = 0.0f;
		FTickerDelegate Delegate;
		std::atomic<bool> bRemoved{false};

		FElement() = default;
		FElement(double InFireTime, float InDelayTime, const FTickerDelegate& InDelegate);
		bool Fire(float DeltaTime);
	};

	/** The ticker the engine loop advances once per frame. */
	static FTSTicker& GetCoreTicker();

	FTSTicker() = default;
	FTSTicker(const FTSTicker&) = delete;
	FTSTicker& operator=(const FTSTicker&) = delete;

	/** Adds a delegate called every InDelay seconds (every frame for 0); it starts in the next Tick(). */
	FDelegateHandle AddTicker(const FTickerDelegate& InDelegate, float InDelay = 0.0f);
	FDelegateHandle AddTicker(const TCHAR* InName, float InDelay, TFunction<bool(float)> Function);

	/** Removes a delegate; safe from any thread, during Tick() and from inside the delegate itself. */
	static void RemoveTicker(FDelegateHandle Handle);

	/** Advances the ticker's clock and fires every delegate that is due. */
	void Tick(float DeltaTime);

	/** Drops every delegate. */
	void Reset();

private:
	double CurrentTime = 0.0;
	TArray<TSharedPtr<FElement>> Elements;
	TArray<TSharedPtr<FElement>> AddedElements;
	std::mutex AddedElementsMutex;
};
