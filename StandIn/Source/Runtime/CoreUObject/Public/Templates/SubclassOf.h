// TSubclassOf<T>: a class reference restricted to T and its subclasses.
#pragma once

#include "UObject/Class.h"

template<class T>
class TSubclassOf
{
public:
	using ElementType = T;

	TSubclassOf() = default;
	TSubclassOf(TYPE_OF_NULLPTR) {}
	TSubclassOf(UClass* From) : Class(From) {}
	template<class U>
		requires std::is_convertible_v<U*, T*>
	TSubclassOf(const TSubclassOf<U>& Other) : Class(*Other) {}

	TSubclassOf& operator=(UClass* From)
	{
		Class = From;
		return *this;
	}

	/** The class, or null when it is not T or a subclass of T. */
	UClass* Get() const
	{
		return (Class && Class->IsChildOf(T::StaticClass())) ? Class : nullptr;
	}
	UClass* operator*() const { return Get(); }
	UClass* operator->() const { return Get(); }
	operator UClass*() const { return Get(); }
	explicit operator bool() const { return Get() != nullptr; }

	/** The class default object as T. */
	T* GetDefaultObject() const
	{
		UClass* Result = Get();
		return Result ? (T*)Result->GetDefaultObject() : nullptr;
	}

	friend uint32 GetTypeHash(const TSubclassOf& In) { return GetTypeHash(static_cast<const void*>(In.Class)); }
	bool operator==(const TSubclassOf& Other) const { return Class == Other.Class; }

private:
	UClass* Class = nullptr;
};

static_assert(sizeof(TSubclassOf<UObject>) == sizeof(UClass*), "TSubclassOf must be laid out as a class pointer");
