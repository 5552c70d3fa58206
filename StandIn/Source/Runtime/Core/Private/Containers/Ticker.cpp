/*
 * Runs delegates at set intervals on a clock that advances only by the DeltaTime passed to Tick.
 * New elements wait in a mutex-guarded list until the next Tick moves them into the main list. A
 * delegate stays registered while it returns true; removal only marks the element, and Tick drops
 * it later.
 */
#include "Containers/Ticker.h"

FTSTicker::FElement::FElement(double InFireTime, float InDelayTime, const FTickerDelegate& InDelegate)
	: FireTime(InFireTime)
	, DelayTime(InDelayTime)
	, Delegate(InDelegate)
{
}

bool FTSTicker::FElement::Fire(float DeltaTime)
{
	return Delegate.IsBound() && Delegate.Execute(DeltaTime);
}

FTSTicker& FTSTicker::GetCoreTicker()
{
	// Allocated once and not deleted, so it stays usable while other static objects are destroyed.
	static FTSTicker* CoreTicker = new FTSTicker();
	return *CoreTicker;
}

FTSTicker::FDelegateHandle FTSTicker::AddTicker(const FTickerDelegate& InDelegate, float InDelay)
{
	TSharedPtr<FElement> Element = MakeShared<FElement>(CurrentTime + InDelay, InDelay, InDelegate);
	std::lock_guard<std::mutex> Lock(AddedElementsMutex);
	AddedElements.Add(Element);
	return FDelegateHandle(Element);
}

FTSTicker::FDelegateHandle FTSTicker::AddTicker(const TCHAR* InName, float InDelay, TFunction<bool(float)> Function)
{
	return AddTicker(FTickerDelegate::CreateLambda(MoveTemp(Function)), InDelay);
}

void FTSTicker::RemoveTicker(FDelegateHandle Handle)
{
	if (TSharedPtr<FElement> Element = Handle.Pin())
	{
		Element->bRemoved = true;
	}
}

void FTSTicker::Tick(float DeltaTime)
{
	{
		// The inner scope releases the lock before delegates run. The mutex is not recursive, so a
		// delegate calling AddTicker would otherwise deadlock.
		std::lock_guard<std::mutex> Lock(AddedElementsMutex);
		for (TSharedPtr<FElement>& Added : AddedElements)
		{
			// Times were taken from the clock at the time of adding; it has not moved since.
			Elements.Add(MoveTemp(Added));
		}
		AddedElements.Empty();
	}

	CurrentTime += DeltaTime;

	TArray<TSharedPtr<FElement>> Ticking = MoveTemp(Elements);
	Elements = TArray<TSharedPtr<FElement>>();
	for (TSharedPtr<FElement>& Element : Ticking)
	{
		if (Element->bRemoved)
		{
			continue;
		}
		if (Element->FireTime <= CurrentTime)
		{
			const bool bKeep = Element->Fire(DeltaTime);
			if (!bKeep || Element->bRemoved)
			{
				continue;
			}
			// Counted from now, so missed intervals are not made up: with a delay of 1, firing at
			// 3.5 sets 4.5.
			Element->FireTime = CurrentTime + Element->DelayTime;
		}
		Elements.Add(MoveTemp(Element));
	}
}

void FTSTicker::Reset()
{
	{
		std::lock_guard<std::mutex> Lock(AddedElementsMutex);
		AddedElements.Empty();
	}
	Elements.Empty();
}
