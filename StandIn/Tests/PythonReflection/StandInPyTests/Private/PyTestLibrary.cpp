/*
 * Gives scripts small native functions whose results show whether records, maps, arrays, enums,
 * names, objects and out parameters cross the language border intact. RegisterContextMenuEntry and
 * StoreRecord write process-wide values that the matching getters read back, so a call sees what
 * earlier ones left. The shared object likewise carries its state from one call to the next.
 */
#include "PyTestLibrary.h"

#include "Modules/ModuleManager.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

namespace
{
	// Returns a reference to a function-local static, so writer and reader share one string. It is
	// built at the first call and is empty until something is registered.
	FString& LastRegistration()
	{
		static FString Value;
		return Value;
	}

	FPyTestRecord& StoredRecord()
	{
		static FPyTestRecord Value;
		return Value;
	}
}

int32 UPyTestObject::AddToCounter(int32 Delta)
{
	Counter += Delta;
	return Counter;
}

UPyTestObject* UPyTestObject::GetSelf()
{
	return this;
}

void UPyTestLibrary::RegisterContextMenuEntry(const FString& Label, const FString& PythonCommand, const FString& ToolTip, const FString& IconName, const FString& SubMenu)
{
	// Empty fields keep their separators, so the count of '|' shows that all five arguments
	// arrived: "A", "b" and three empty strings give "A|b|||".
	LastRegistration() = Label + TEXT("|") + PythonCommand + TEXT("|") + ToolTip + TEXT("|") + IconName + TEXT("|") + SubMenu;
}

FString UPyTestLibrary::GetLastRegistration()
{
	return LastRegistration();
}

FPyTestRecord UPyTestLibrary::StoreRecord(const FPyTestRecord& InArgs)
{
	// The input is stored unchanged and only the returned copy is altered, so a caller can tell
	// them apart: an inner count of 1 is stored as 1 and returned as 2.
	StoredRecord() = InArgs;
	FPyTestRecord Result = InArgs;
	Result.bAccepted = !InArgs.bAccepted;
	Result.Label = InArgs.Label + TEXT("!");
	Result.OptionKeys.Add(TEXT("added"));
	Result.Inner.Count = InArgs.Inner.Count + 1;
	return Result;
}

FPyTestRecord UPyTestLibrary::GetStoredRecord()
{
	return StoredRecord();
}

bool UPyTestLibrary::SplitName(const FString& FullName, FString& OutLeft, FString& OutRight, const FString& Separator)
{
	return FullName.Split(Separator, &OutLeft, &OutRight);
}

int32 UPyTestLibrary::CountOptions(const TMap<FString, bool>& Options)
{
	return Options.Num();
}

bool UPyTestLibrary::GetOption(const TMap<FString, bool>& Options, const FString& Key)
{
	const bool* Found = Options.Find(Key);
	// A missing key and a key stored as false both give false.
	return Found && *Found;
}

FString UPyTestLibrary::DescribeDefaults(int32 Count, float Scale, bool bEnabled, EPyTestColor Color, FName Tag, const FString& Text)
{
	// With all defaults this gives "3|1.50|1|1|None|默认"; AutoCompletion is the second enumerator,
	// hence 1.
	return FString::Printf(TEXT("%d|%.2f|%d|%d|%s|%s"), Count, Scale, bEnabled ? 1 : 0, static_cast<int32>(Color), *Tag.ToString(), *Text);
}

TArray<FName> UPyTestLibrary::GetLayerNames()
{
	return { FName(TEXT("Walls")), FName(TEXT("灯光")) };
}

FString UPyTestLibrary::JoinStrings(const TArray<FString>& Items, const FString& Separator)
{
	FString Result;
	for (int32 Index = 0; Index < Items.Num(); ++Index)
	{
		Result += (Index > 0 ? Separator : FString()) + Items[Index];
	}
	return Result;
}

uint8 UPyTestLibrary::EchoByte(uint8 Value)
{
	return Value;
}

EPyTestColor UPyTestLibrary::NextColor(EPyTestColor Color)
{
	// The 5 is the number of enumerators in EPyTestColor and must change with it: HiResSourceModel
	// is 4, and (4 + 1) % 5 wraps to Red.
	return static_cast<EPyTestColor>((static_cast<uint8>(Color) + 1) % 5);
}

FString UPyTestLibrary::GetObjectName(UObject* Object)
{
	return Object ? Object->GetName() : FString(TEXT("None"));
}

UPyTestObject* UPyTestLibrary::GetSharedObject()
{
	static UPyTestObject* Shared = nullptr;
	if (!Shared)
	{
		Shared = NewObject<UPyTestObject>(GetTransientPackage(), FName(TEXT("SharedPyTestObject")));
	}
	return Shared;
}

int32 UPyTestLibrary::NotReflected()
{
	return 42;
}

IMPLEMENT_MODULE(FDefaultModuleImpl, StandInPyTests)
