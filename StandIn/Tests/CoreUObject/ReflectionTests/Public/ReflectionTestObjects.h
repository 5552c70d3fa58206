#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "ReflectionTestTypes.h"
#include "ReflectionTestObjects.generated.h"

/** Settings kept in the configuration files. */
UCLASS(Config = Engine, DefaultConfig)
class STANDINREFLECTIONTESTS_API UReflectionTestSettings : public UObject
{
	GENERATED_BODY()

public:
	UReflectionTestSettings();

	UPROPERTY(EditAnywhere, Config, Category = "Settings")
	bool bRemoteExecution = false;

	UPROPERTY(EditAnywhere, Config, Category = "Settings")
	EReflectionTestMode Mode = EReflectionTestMode::Disable;

	UPROPERTY(VisibleAnywhere, Category = "Settings")
	int32 Counter = 0;

	UPROPERTY()
	FReflectionTestRecord Record;

	UPROPERTY(Transient)
	TObjectPtr<UObject> Scratch;

protected:
	UPROPERTY()
	FString Hidden;
};

UCLASS()
class STANDINREFLECTIONTESTS_API UReflectionTestDerivedSettings : public UReflectionTestSettings
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, Category = "Settings")
	bool bExtra = true;
};

/** A class nobody creates a default object of, except the test that asks for it. */
UCLASS()
class STANDINREFLECTIONTESTS_API UReflectionTestLazy : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY()
	int32 Value = 7;
};

UCLASS()
class STANDINREFLECTIONTESTS_API UReflectionTestLibrary : public UObject
{
	GENERATED_BODY()

public:
	/**
	 * Joins two words with a space.
	 * @param First   the first word
	 * @param Second  the second word
	 * @return both words
	 */
	UFUNCTION(BlueprintCallable, CallInEditor, Category = "Test|Library")
	static FString JoinWords(const FString& First, const FString& Second = TEXT("world"));

	/** Counts the options that are on. */
	UFUNCTION(BlueprintCallable, Category = "Test|Library")
	static bool CountOptions(const TMap<FString, bool>& Options, int32& OutEnabled);

	UFUNCTION(BlueprintCallable, Category = "Test|Library")
	static FReflectionTestRecord MakeRecord(const FString& Label, bool bAccepted, EReflectionTestMode Mode = EReflectionTestMode::Auto);

	UFUNCTION(BlueprintCallable, Category = "Test|Library")
	void AddCalls(int32 Count = 1);

	UFUNCTION(BlueprintPure, Category = "Test|Library")
	int32 GetCalls() const;

	UFUNCTION(BlueprintCallable, Category = "Test|Library")
	static TArray<FName> SplitTags(const FString& Text, const FName& Extra = NAME_None, float Scale = 1.5f, UObject* Context = nullptr);

private:
	int32 Calls = 0;
};
