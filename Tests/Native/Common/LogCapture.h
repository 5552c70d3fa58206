// Copyright 青石鹤. All Rights Reserved.

#pragma once

#include "CoreMinimal.h"
#include "Misc/OutputDevice.h"
#include "Misc/OutputDeviceRedirector.h"

#include <string>
#include <vector>

/** Records every log line while alive, as UTF-8 for readable test failures. */
class FLogCapture : public FOutputDevice
{
public:
	struct FLine
	{
		std::string Category;
		ELogVerbosity::Type Verbosity;
		std::string Text;
	};

	// The log keeps a pointer to this object, so the destructor must take it out again before the
	// memory goes.
	FLogCapture() { GLog->AddOutputDevice(this); }
	virtual ~FLogCapture() override { GLog->RemoveOutputDevice(this); }

	virtual void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) override
	{
		// The converted text lives only until the end of this statement, so it is copied into
		// strings here.
		Lines.push_back({TCHAR_TO_UTF8(*Category.ToString()), Verbosity, TCHAR_TO_UTF8(V)});
	}

	// Gives the matching texts, oldest first. Verbosity must be equal; it is not a threshold.
	std::vector<std::string> Texts(const char* Category, ELogVerbosity::Type Verbosity) const
	{
		std::vector<std::string> Result;
		for (const FLine& Line : Lines)
		{
			if (Line.Category == Category && Line.Verbosity == Verbosity)
			{
				Result.push_back(Line.Text);
			}
		}
		return Result;
	}

	std::vector<FLine> Lines;
};

inline std::string ToUtf8(const FString& Text)
{
	return std::string(TCHAR_TO_UTF8(*Text));
}
