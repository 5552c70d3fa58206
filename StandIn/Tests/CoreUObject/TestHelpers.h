// Shared helpers of the object system tests.
#pragma once

#include "CoreMinimal.h"
#include "Misc/OutputDevice.h"

#include <gtest/gtest.h>
#include <string>

/** Narrow text of an FString, for assertion messages. */
inline std::string ToStd(const FString& In)
{
	std::string Out;
	for (TCHAR Ch : In)
	{
		const uint32 C = (uint32)Ch;
		if (C < 0x80)
		{
			Out.push_back((char)C);
		}
		else if (C < 0x800)
		{
			Out.push_back((char)(0xC0 | (C >> 6)));
			Out.push_back((char)(0x80 | (C & 0x3F)));
		}
		else
		{
			Out.push_back((char)(0xE0 | (C >> 12)));
			Out.push_back((char)(0x80 | ((C >> 6) & 0x3F)));
			Out.push_back((char)(0x80 | (C & 0x3F)));
		}
	}
	return Out;
}

inline std::string ToStd(const TCHAR* In)
{
	return ToStd(FString(In));
}

/** An output device that keeps what it is given. */
class FRecordingOutputDevice : public FOutputDevice
{
public:
	virtual void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) override
	{
		Lines.Add(FString(V));
		Verbosities.Add(Verbosity);
	}

	TArray<FString> Lines;
	TArray<ELogVerbosity::Type> Verbosities;
};
