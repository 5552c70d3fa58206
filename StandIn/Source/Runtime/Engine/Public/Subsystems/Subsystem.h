// Subsystems: objects whose lifetime the engine, the editor or a world manages.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Subsystem.generated.h"

class FSubsystemCollectionBase;

/** The base of every subsystem. */
UCLASS(Abstract)
class ENGINE_API USubsystem : public UObject
{
	GENERATED_BODY()

public:
	/** Whether the owner should create this subsystem at all. */
	virtual bool ShouldCreateSubsystem(UObject* Outer) const { return true; }
	/** Called when the owner creates the subsystem. */
	virtual void Initialize(FSubsystemCollectionBase& Collection) {}
	/** Called when the owner shuts the subsystem down. */
	virtual void Deinitialize() {}
};

/** A subsystem that is created for the modules that are loaded, and removed with them. */
UCLASS(Abstract)
class ENGINE_API UDynamicSubsystem : public USubsystem
{
	GENERATED_BODY()
};
