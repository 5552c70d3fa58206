// Reflected functions: flags, parameters, defaults and calls through ProcessEvent.
#include "ReflectionTestObjects.h"
#include "TestHelpers.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"
#include "UObject/EnumProperty.h"

#include <memory>
#include <new>

namespace
{
	/** A parameter block of a function, constructed and destroyed as the engine's callers do. */
	class FParmsBlock
	{
	public:
		// Allocates at least one byte, so a function with a ParmsSize of 0 still gets a block of
		// its own, aligned to 16.
		explicit FParmsBlock(UFunction* InFunction)
			: Function(InFunction)
			, Memory(::operator new(FMath::Max<int32>(Function->ParmsSize, 1), std::align_val_t(16)))
		{
			// The memory is raw until this call constructs the parameters; assigning to an FString
			// in it earlier would act on garbage.
			Function->InitializeParms(Memory);
		}
		// Parameters are destroyed before the memory goes, so strings and containers in the block
		// release what they hold. The delete has to name the same alignment as the new.
		~FParmsBlock()
		{
			Function->DestroyParms(Memory);
			::operator delete(Memory, std::align_val_t(16));
		}

		// Finds the parameter by name and returns a reference into the block, so writes become
		// arguments and reads after a call give results. An unknown name stops at the check.
		// Nothing compares T with the property's type, so the caller must name the exact C++ type.
		template<typename T>
		T& Value(const TCHAR* Name)
		{
			FProperty* Property = Function->FindPropertyByName(FName(Name));
			check(Property);
			return *Property->ContainerPtrToValuePtr<T>(Memory);
		}

		// The block keeps ownership; the pointer is good only while this object lives.
		void* Get() { return Memory; }

	private:
		// Must stay declared before Memory: members are initialised in declaration order, and the
		// allocation reads Function->ParmsSize.
		UFunction* Function;
		void* Memory;
	};
}

TEST(CoreUObjectFunctions, StaticFunctionFlagsParametersAndMetadata)
{
	UClass* Class = UReflectionTestLibrary::StaticClass();
	UFunction* Join = Class->FindFunctionByName(FName(TEXT("JoinWords")));
	ASSERT_NE(Join, nullptr);
	EXPECT_EQ(Join->GetOwnerClass(), Class);
	// The path is package, a dot, the class, then a colon before the function.
	EXPECT_EQ(ToStd(Join->GetPathName()), "/Script/StandInReflectionTests.ReflectionTestLibrary:JoinWords");
	EXPECT_TRUE(Join->HasAllFunctionFlags(EFunctionFlags(FUNC_Final | FUNC_Native | FUNC_Static | FUNC_Public | FUNC_BlueprintCallable | FUNC_HasOutParms | FUNC_HasDefaults)));
	EXPECT_FALSE(Join->HasAnyFunctionFlags(EFunctionFlags(FUNC_BlueprintPure | FUNC_Const | FUNC_Event)));
	// The return value counts as a parameter: First, Second and ReturnValue make 3.
	EXPECT_EQ(Join->NumParms, 3);

	FProperty* First = Join->FindPropertyByName(TEXT("First"));
	ASSERT_NE(First, nullptr);
	EXPECT_TRUE(First->HasAllPropertyFlags(CPF_Parm | CPF_OutParm | CPF_ReferenceParm | CPF_ConstParm));
	// A const reference carries CPF_OutParm but is still an input. Testing that flag alone would
	// take First for a result, so IsOutParm has to exclude const parameters.
	EXPECT_FALSE(First->IsOutParm());
	FProperty* Return = Join->GetReturnProperty();
	ASSERT_NE(Return, nullptr);
	EXPECT_EQ(ToStd(Return->GetName()), "ReturnValue");
	EXPECT_TRUE(Return->HasAllPropertyFlags(CPF_Parm | CPF_OutParm | CPF_ReturnParm));
	EXPECT_EQ(Join->ReturnValueOffset, (uint16)Return->GetOffset_ForUFunction());
	EXPECT_EQ(Join->ParmsSize, (uint16)Join->GetPropertiesSize());

	EXPECT_EQ(ToStd(Join->GetMetaData(TEXT("CPP_Default_Second"))), "world");
	// A parameter without a C++ default has no key at all, which tells it apart from one whose
	// default is empty text.
	EXPECT_FALSE(Join->HasMetaData(TEXT("CPP_Default_First")));
	EXPECT_EQ(ToStd(Join->GetMetaData(TEXT("CallInEditor"))), "true");
	EXPECT_EQ(ToStd(Join->GetMetaData(TEXT("Category"))), "Test|Library");
	EXPECT_EQ(ToStd(Join->GetMetaData(TEXT("ToolTip"))), "Joins two words with a space.\n@param First   the first word\n@param Second  the second word\n@return both words");

	UFunction* Count = Class->FindFunctionByName(TEXT("CountOptions"));
	ASSERT_NE(Count, nullptr);
	FProperty* OutEnabled = Count->FindPropertyByName(TEXT("OutEnabled"));
	EXPECT_TRUE(OutEnabled->HasAllPropertyFlags(CPF_Parm | CPF_OutParm));
	EXPECT_FALSE(OutEnabled->HasAnyPropertyFlags(CPF_ConstParm | CPF_ReferenceParm));
	// OutEnabled has CPF_OutParm without CPF_ConstParm, so here IsOutParm is true.
	EXPECT_TRUE(OutEnabled->IsOutParm());
	EXPECT_FALSE(Count->HasAnyFunctionFlags(FUNC_HasDefaults));

	UFunction* GetCalls = Class->FindFunctionByName(TEXT("GetCalls"));
	ASSERT_NE(GetCalls, nullptr);
	EXPECT_TRUE(GetCalls->HasAllFunctionFlags(EFunctionFlags(FUNC_BlueprintPure | FUNC_BlueprintCallable | FUNC_Const)));
	// GetCalls returns a value, but a return value alone does not set FUNC_HasOutParms.
	EXPECT_FALSE(GetCalls->HasAnyFunctionFlags(EFunctionFlags(FUNC_Static | FUNC_HasOutParms)));

	UFunction* Split = Class->FindFunctionByName(TEXT("SplitTags"));
	ASSERT_NE(Split, nullptr);
	EXPECT_EQ(ToStd(Split->GetMetaData(TEXT("CPP_Default_Extra"))), "None");
	// Defaults are kept as text in the form the property importer reads, so a float of 1.5 is
	// spelled with six decimals.
	EXPECT_EQ(ToStd(Split->GetMetaData(TEXT("CPP_Default_Scale"))), "1.500000");
	EXPECT_EQ(ToStd(Split->GetMetaData(TEXT("CPP_Default_Context"))), "None");
	EXPECT_EQ(ToStd(Class->FindFunctionByName(TEXT("MakeRecord"))->GetMetaData(TEXT("CPP_Default_Mode"))), "Auto");
	EXPECT_EQ(ToStd(Class->FindFunctionByName(TEXT("AddCalls"))->GetMetaData(TEXT("CPP_Default_Count"))), "1");

	EXPECT_EQ(Class->FindFunctionByName(TEXT("NoSuchFunction")), nullptr);
	// Lookup through an object goes to its class and yields the same UFunction, not a copy.
	EXPECT_EQ(UReflectionTestLibrary::StaticClass()->GetDefaultObject()->FindFunction(TEXT("JoinWords")), Join);
}

TEST(CoreUObjectFunctions, ProcessEventCallsAStaticFunctionWithItsDefaultArgument)
{
	UClass* Class = UReflectionTestLibrary::StaticClass();
	UFunction* Join = Class->FindFunctionByName(FName(TEXT("JoinWords")));
	FParmsBlock Parms(Join);
	Parms.Value<FString>(TEXT("First")) = TEXT("hello");
	// A caller that leaves out a parameter fills it from its recorded C++ default.
	FProperty* Second = Join->FindPropertyByName(TEXT("Second"));
	// The key is the prefix plus the parameter's name, here CPP_Default_Second, whose text is
	// "world".
	const FString& Default = Join->GetMetaData(*(FString(TEXT("CPP_Default_")) + Second->GetName()));
	// ImportText_Direct parses the text straight into the block and returns null when it can't, so
	// a non-null result proves that the argument was set.
	ASSERT_NE(Second->ImportText_Direct(*Default, Second->ContainerPtrToValuePtr<void>(Parms.Get()), nullptr, PPF_None), nullptr);

	// ProcessEvent needs an object even for a static function; the class default object serves.
	Class->GetDefaultObject()->ProcessEvent(Join, Parms.Get());
	EXPECT_EQ(ToStd(Parms.Value<FString>(TEXT("ReturnValue"))), "hello world");
}

TEST(CoreUObjectFunctions, ProcessEventWritesOutParametersAndStructResults)
{
	UClass* Class = UReflectionTestLibrary::StaticClass();
	UObject* Default = Class->GetDefaultObject();

	UFunction* Count = Class->FindFunctionByName(TEXT("CountOptions"));
	FParmsBlock CountParms(Count);
	// This refers to the map inside the block, so the pairs added below are the argument itself
	// and need no copying back.
	TMap<FString, bool>& Options = CountParms.Value<TMap<FString, bool>>(TEXT("Options"));
	Options.Add(TEXT("a"), true);
	Options.Add(TEXT("b"), false);
	Options.Add(TEXT("c"), true);
	Default->ProcessEvent(Count, CountParms.Get());
	// Two of the three options, a and c, are true.
	EXPECT_EQ(CountParms.Value<int32>(TEXT("OutEnabled")), 2);
	EXPECT_TRUE(CountParms.Value<bool>(TEXT("ReturnValue")));

	UFunction* Make = Class->FindFunctionByName(TEXT("MakeRecord"));
	FParmsBlock MakeParms(Make);
	MakeParms.Value<FString>(TEXT("Label")) = TEXT("标签");
	MakeParms.Value<bool>(TEXT("bAccepted")) = true;
	FEnumProperty* Mode = CastField<FEnumProperty>(Make->FindPropertyByName(TEXT("Mode")));
	ASSERT_NE(Mode, nullptr);
	// An enum property is written through its underlying integer property; the value 1 comes back
	// as EReflectionTestMode::Enable in the result.
	Mode->GetUnderlyingProperty()->SetIntPropertyValue(Mode->ContainerPtrToValuePtr<void>(MakeParms.Get()), (int64)1);
	Default->ProcessEvent(Make, MakeParms.Get());
	FReflectionTestRecord& Result = MakeParms.Value<FReflectionTestRecord>(TEXT("ReturnValue"));
	EXPECT_EQ(ToStd(Result.Label), "标签");
	EXPECT_TRUE(Result.bAccepted);
	EXPECT_EQ(Result.Mode, EReflectionTestMode::Enable);
	EXPECT_TRUE(CastField<FStructProperty>(Make->GetReturnProperty())->Struct == FReflectionTestRecord::StaticStruct());

	UFunction* Split = Class->FindFunctionByName(TEXT("SplitTags"));
	FParmsBlock SplitParms(Split);
	SplitParms.Value<FString>(TEXT("Text")) = TEXT("a,b");
	// Scale and Context are not set, so they keep what InitializeParms gave them; the recorded C++
	// defaults are not applied by ProcessEvent.
	SplitParms.Value<FName>(TEXT("Extra")) = FName(TEXT("c"));
	Default->ProcessEvent(Split, SplitParms.Get());
	TArray<FName>& Tags = SplitParms.Value<TArray<FName>>(TEXT("ReturnValue"));
	// "a,b" gives two tags and Extra is appended as the third.
	ASSERT_EQ(Tags.Num(), 3);
	EXPECT_EQ(ToStd(Tags[2].ToString()), "c");
}

TEST(CoreUObjectFunctions, ProcessEventCallsMemberFunctionsOnTheObject)
{
	// A new instance keeps the count off the shared default object, which other tests call
	// through.
	UReflectionTestLibrary* Library = NewObject<UReflectionTestLibrary>();
	UFunction* Add = Library->FindFunctionChecked(TEXT("AddCalls"));
	UFunction* Get = Library->FindFunctionChecked(TEXT("GetCalls"));
	FParmsBlock AddParms(Add);
	AddParms.Value<int32>(TEXT("Count")) = 4;
	Library->ProcessEvent(Add, AddParms.Get());
	// The same block is passed again with Count still 4, so the total is 4 + 4 = 8.
	Library->ProcessEvent(Add, AddParms.Get());
	FParmsBlock GetParms(Get);
	Library->ProcessEvent(Get, GetParms.Get());
	EXPECT_EQ(GetParms.Value<int32>(TEXT("ReturnValue")), 8);
	// The direct C++ call sees the same total, so the reflected calls changed this very object.
	EXPECT_EQ(Library->GetCalls(), 8);
}
