// TSharedRef / TSharedPtr / TWeakPtr / TSharedFromThis: reference-counted ownership with weak
// observers. One shared and one weak count per object; the weak count includes one reference held
// by all shared references together, as the engine's.
#pragma once

#include "CoreTypes.h"
#include "Misc/AssertionMacros.h"
#include "Templates/SharedPointerFwd.h"
#include "Templates/TypeHash.h"
#include "Templates/UnrealTemplate.h"

#include <atomic>
#include <new>
#include <type_traits>

namespace SharedPointerInternals
{
	// Holds the two atomic counts behind one owned object and decides when the object and the
	// controller itself end. The shared and weak referencers below move the counts, and the
	// pointer classes pair a referencer with a raw pointer. The last shared release destroys the
	// object, and the last weak release deletes the controller, so a weak pointer can still ask a
	// live controller whether its object is gone.
	class FReferenceControllerBase
	{
	public:
		FReferenceControllerBase() = default;
		FReferenceControllerBase(const FReferenceControllerBase&) = delete;
		FReferenceControllerBase& operator=(const FReferenceControllerBase&) = delete;
		// Virtual because ReleaseWeakReference deletes the derived controller through this base.
		virtual ~FReferenceControllerBase() = default;
		// Runs once, when the shared count reaches zero. An override ends the object's life but
		// must leave the controller standing, since ReleaseSharedReference still uses it
		// afterwards.
		virtual void DestroyObject() = 0;

		// A snapshot: other threads may change the count before the caller acts on it.
		int32 GetSharedReferenceCount() const { return SharedReferenceCount.load(std::memory_order_acquire); }

		// The caller must already hold a shared reference, so the count cannot be zero here and
		// relaxed ordering is enough. Starting from a weak reference needs
		// ConditionallyAddSharedReference instead.
		void AddSharedReference() { SharedReferenceCount.fetch_add(1, std::memory_order_relaxed); }

		// Adds a shared reference only if the object is still alive (for Pin()).
		bool ConditionallyAddSharedReference()
		{
			int32 Count = SharedReferenceCount.load(std::memory_order_relaxed);
			// A plain increment could raise a count that has already hit zero and revive a
			// destroyed object. The loop therefore only swaps Count for Count + 1 while Count is
			// non-zero, for example 2 to 3. A failed exchange reloads Count, so another thread's
			// final release is noticed and ends the loop.
			while (Count != 0)
			{
				if (SharedReferenceCount.compare_exchange_weak(Count, Count + 1, std::memory_order_acq_rel))
				{
					return true;
				}
			}
			return false;
		}

		void ReleaseSharedReference()
		{
			// fetch_sub returns the value before the subtraction, so 1 means this was the last
			// shared reference. The acquire-release order makes writes by earlier owners visible
			// before the object is destroyed.
			if (SharedReferenceCount.fetch_sub(1, std::memory_order_acq_rel) == 1)
			{
				DestroyObject();
				// Gives up the weak reference held for all shared owners, and must come after
				// DestroyObject. Take an object with TSharedFromThis and no outside observers: the
				// weak count is 2, its destructor drops WeakThis and leaves 1, and this call takes
				// it to 0 and deletes the controller. Released earlier, the controller could
				// vanish while the destructor still runs.
				ReleaseWeakReference();
			}
		}

		void AddWeakReference() { WeakReferenceCount.fetch_add(1, std::memory_order_relaxed); }

		void ReleaseWeakReference()
		{
			if (WeakReferenceCount.fetch_sub(1, std::memory_order_acq_rel) == 1)
			{
				// No member may be touched after this, nor by a caller that has just given up its
				// own reference.
				delete this;
			}
		}

	private:
		// Starts at 1 for the creator, which is why FSharedReferencer adopts a new controller
		// without adding to the count.
		std::atomic<int32> SharedReferenceCount{1};
		std::atomic<int32> WeakReferenceCount{1};
	};

	// Controller for an object allocated elsewhere. It keeps the pointer in the type it was
	// created with, so a TSharedPtr to a base class still deletes through the derived type, even
	// if the base destructor is not virtual.
	template <typename ObjectType, typename DeleterType>
	class TReferenceControllerWithDeleter final : public FReferenceControllerBase
	{
	public:
		TReferenceControllerWithDeleter(ObjectType* InObject, DeleterType&& InDeleter) : Object(InObject), Deleter(MoveTemp(InDeleter)) {}
		void DestroyObject() override { Deleter(Object); }
	private:
		ObjectType* Object;
		DeleterType Deleter;
	};

	// Controller that contains the object, so both share one allocation. The destructor of the
	// object runs at the last shared release, but its memory is only freed with the controller, so
	// a lingering weak pointer keeps the whole block allocated.
	template <typename ObjectType>
	class TIntrusiveReferenceController final : public FReferenceControllerBase
	{
	public:
		template <typename... ArgTypes>
		explicit TIntrusiveReferenceController(ArgTypes&&... Args)
		{
			// Builds the object in place, so it does not exist as a separate heap block and must
			// never be passed to delete.
			new (static_cast<void*>(Storage)) ObjectType(Forward<ArgTypes>(Args)...);
		}
		// Storage is declared as bytes, so launder is needed to get a usable pointer to the object
		// constructed in them. The const_cast lets a const controller hand out a mutable object.
		ObjectType* GetObjectPtr() const { return std::launder(reinterpret_cast<ObjectType*>(const_cast<unsigned char*>(Storage))); }
		// Only the destructor is called, because the bytes belong to the controller.
		void DestroyObject() override { GetObjectPtr()->~ObjectType(); }
	private:
		// alignas gives the byte array the alignment of ObjectType, which a plain char array would
		// not guarantee.
		alignas(ObjectType) unsigned char Storage[sizeof(ObjectType)];
	};

	struct FDefaultDeleter
	{
		template <typename T>
		void operator()(T* Object) const { delete Object; }
	};

	// What MakeShareable returns: a raw pointer that becomes a shared pointer on conversion.
	template <typename ObjectType, typename DeleterType = FDefaultDeleter>
	struct FRawPtrProxy
	{
		// Not owned by the proxy: it has no destructor that frees the object, so a proxy that is
		// never converted to a shared pointer leaves the object allocated.
		ObjectType* Object;
		DeleterType Deleter;
		explicit FRawPtrProxy(ObjectType* InObject) : Object(InObject), Deleter() {}
		FRawPtrProxy(ObjectType* InObject, DeleterType&& InDeleter) : Object(InObject), Deleter(MoveTemp(InDeleter)) {}
	};

	template <typename ObjectType, typename DeleterType>
	FReferenceControllerBase* NewCustomReferenceController(ObjectType* Object, DeleterType&& Deleter)
	{
		// decay_t strips references and const, so the controller holds the deleter by value and
		// does not depend on the caller's variable.
		return new TReferenceControllerWithDeleter<ObjectType, std::decay_t<DeleterType>>(Object, Forward<DeleterType>(Deleter));
	}

	// Owns one shared reference.
	class FSharedReferencer
	{
	public:
		FSharedReferencer() = default;
		// Adopts a reference that is already counted, without adding one. FWeakReferencer's
		// matching constructor does the opposite and adds.
		explicit FSharedReferencer(FReferenceControllerBase* InController) : Controller(InController) {}
		FSharedReferencer(const FSharedReferencer& Other) : Controller(Other.Controller) { if (Controller) { Controller->AddSharedReference(); } }
		FSharedReferencer(FSharedReferencer&& Other) noexcept : Controller(Other.Controller) { Other.Controller = nullptr; }
		~FSharedReferencer() { if (Controller) { Controller->ReleaseSharedReference(); } }
		FSharedReferencer& operator=(const FSharedReferencer& Other)
		{
			// Kept in a local because the release below may destroy the object that contains
			// Other.
			FReferenceControllerBase* New = Other.Controller;
			if (New != Controller)
			{
				// The new reference is added before the old one is released. In Node = Node->Next,
				// releasing the old node also destroys its Next; with the count first raised from
				// 1 to 2, it falls back to 1 and the next node survives.
				if (New) { New->AddSharedReference(); }
				if (Controller) { Controller->ReleaseSharedReference(); }
				Controller = New;
			}
			return *this;
		}
		FSharedReferencer& operator=(FSharedReferencer&& Other) noexcept
		{
			if (this != &Other)
			{
				FReferenceControllerBase* Old = Controller;
				Controller = Other.Controller;
				Other.Controller = nullptr;
				// Released last, once both referencers hold their final state, because the
				// destructor this may run can reach either of them.
				if (Old) { Old->ReleaseSharedReference(); }
			}
			return *this;
		}
		// From a weak referencer: takes a shared reference only if the object is alive.
		static FSharedReferencer FromWeak(FReferenceControllerBase* InController)
		{
			// Stays empty when there is no controller or the object is already gone. On success
			// the conditional add has counted the reference, so Controller is set directly.
			FSharedReferencer Result;
			if (InController && InController->ConditionallyAddSharedReference())
			{
				Result.Controller = InController;
			}
			return Result;
		}
		bool IsValid() const { return Controller != nullptr; }
		int32 GetSharedReferenceCount() const { return Controller ? Controller->GetSharedReferenceCount() : 0; }
		// False for an empty referencer, whose count is 0. Weak references are not counted, so one
		// of them may be pinned right after this returns true.
		bool IsUnique() const { return GetSharedReferenceCount() == 1; }
		// Borrowed: the count does not change, so the pointer is only good while a reference is
		// held.
		FReferenceControllerBase* GetController() const { return Controller; }
	private:
		FReferenceControllerBase* Controller = nullptr;
	};

	// Owns one weak reference.
	class FWeakReferencer
	{
	public:
		FWeakReferencer() = default;
		// Adds its own weak reference, so the caller must keep the controller alive until this
		// returns, for instance through a shared pointer.
		explicit FWeakReferencer(FReferenceControllerBase* InController) : Controller(InController) { if (Controller) { Controller->AddWeakReference(); } }
		FWeakReferencer(const FWeakReferencer& Other) : FWeakReferencer(Other.Controller) {}
		FWeakReferencer(FWeakReferencer&& Other) noexcept : Controller(Other.Controller) { Other.Controller = nullptr; }
		~FWeakReferencer() { if (Controller) { Controller->ReleaseWeakReference(); } }
		FWeakReferencer& operator=(const FWeakReferencer& Other) { Assign(Other.Controller); return *this; }
		FWeakReferencer& operator=(FWeakReferencer&& Other) noexcept
		{
			if (this != &Other)
			{
				FReferenceControllerBase* Old = Controller;
				Controller = Other.Controller;
				Other.Controller = nullptr;
				if (Old) { Old->ReleaseWeakReference(); }
			}
			return *this;
		}
		void Assign(FReferenceControllerBase* New)
		{
			// Assigning the same controller again leaves the count alone, which also covers
			// self-assignment.
			if (New != Controller)
			{
				if (New) { New->AddWeakReference(); }
				if (Controller) { Controller->ReleaseWeakReference(); }
				Controller = New;
			}
		}
		// Tells whether the object was alive at this moment. Another thread may release it
		// straight after, so code that goes on to use the object must pin it.
		bool IsValid() const { return Controller != nullptr && Controller->GetSharedReferenceCount() > 0; }
		FReferenceControllerBase* GetController() const { return Controller; }
	private:
		FReferenceControllerBase* Controller = nullptr;
	};

	// Declared ahead because the pointer constructors call these, while the bodies need TSharedPtr
	// and TSharedFromThis to be complete and so stand near the end of the file.
	template <typename ObjectType, ESPMode Mode, typename SharedFromThisType>
	void EnableSharedFromThis(const TSharedPtr<ObjectType, Mode>* SharedPtr, const TSharedFromThis<SharedFromThisType, Mode>* Base);
	template <typename ObjectType, ESPMode Mode, typename SharedFromThisType>
	void EnableSharedFromThis(const TSharedRef<ObjectType, Mode>* SharedRef, const TSharedFromThis<SharedFromThisType, Mode>* Base);
	// Chosen for objects without a TSharedFromThis base of the same mode. An ellipsis ranks below
	// every other match, so the templates above win whenever the object pointer converts to that
	// base.
	inline void EnableSharedFromThis(...) {}

	struct FStaticCastTag {};
	struct FConstCastTag {};
	struct FNullTag {};
}

// Shared ownership that is never null. Keeping that rule is why there is no default constructor,
// why moves copy, and why conversion from TSharedPtr goes through a check.
template <class ObjectType, ESPMode InMode>
class TSharedRef
{
	template <class OtherType, ESPMode OtherMode> friend class TSharedRef;
	template <class OtherType, ESPMode OtherMode> friend class TSharedPtr;
	template <class OtherType, ESPMode OtherMode> friend class TWeakPtr;
public:
	typedef ObjectType ElementType;
	// The controllers do not depend on the mode: counts are atomic for all of them. The mode acts
	// as part of the type and keeps pointers of different modes from converting into each other.
	static constexpr ESPMode Mode = InMode;

	// Starts a new controller with counts of 1. Hand a given raw pointer over only once: a second
	// pointer built from it would get its own controller, and the object would be deleted twice.
	template <typename OtherType>
		requires std::is_convertible_v<OtherType*, ObjectType*>
	explicit TSharedRef(OtherType* InObject)
		: Object(InObject), SharedReferenceCount(SharedPointerInternals::NewCustomReferenceController(InObject, SharedPointerInternals::FDefaultDeleter()))
	{
		check(InObject != nullptr);
		// Runs in the body, after the members are set, because it copies this reference to fill in
		// the object's WeakThis.
		SharedPointerInternals::EnableSharedFromThis(this, InObject);
	}

	template <typename OtherType, typename DeleterType>
		requires std::is_convertible_v<OtherType*, ObjectType*>
	TSharedRef(OtherType* InObject, DeleterType&& Deleter)
		: Object(InObject), SharedReferenceCount(SharedPointerInternals::NewCustomReferenceController(InObject, Forward<DeleterType>(Deleter)))
	{
		check(InObject != nullptr);
		SharedPointerInternals::EnableSharedFromThis(this, InObject);
	}

	template <typename OtherType, typename DeleterType>
		requires std::is_convertible_v<OtherType*, ObjectType*>
	TSharedRef(SharedPointerInternals::FRawPtrProxy<OtherType, DeleterType>&& InRawPtrProxy)
		: Object(InRawPtrProxy.Object), SharedReferenceCount(SharedPointerInternals::NewCustomReferenceController(InRawPtrProxy.Object, MoveTemp(InRawPtrProxy.Deleter)))
	{
		checkf(InRawPtrProxy.Object != nullptr, TEXT("You must pass a valid object to MakeShareable when converting to a TSharedRef"));
		SharedPointerInternals::EnableSharedFromThis(this, InRawPtrProxy.Object);
	}

	template <typename OtherType>
		requires std::is_convertible_v<OtherType*, ObjectType*>
	TSharedRef(const TSharedRef<OtherType, Mode>& Other) : Object(Other.Object), SharedReferenceCount(Other.SharedReferenceCount) {}

	template <typename OtherType>
	TSharedRef(const TSharedRef<OtherType, Mode>& Other, SharedPointerInternals::FStaticCastTag)
		: Object(static_cast<ObjectType*>(Other.Object)), SharedReferenceCount(Other.SharedReferenceCount) {}
	template <typename OtherType>
	TSharedRef(const TSharedRef<OtherType, Mode>& Other, SharedPointerInternals::FConstCastTag)
		: Object(const_cast<ObjectType*>(Other.Object)), SharedReferenceCount(Other.SharedReferenceCount) {}

	// Aliasing: shares ownership with Other but points at InObject.
	template <typename OtherType>
	TSharedRef(const TSharedRef<OtherType, Mode>& Other, ObjectType* InObject)
		: Object(InObject), SharedReferenceCount(Other.SharedReferenceCount) { check(InObject != nullptr); }

	TSharedRef(const TSharedRef&) = default;
	TSharedRef& operator=(const TSharedRef&) = default;
	// A moved-from shared reference keeps its object, so that it is never null.
	TSharedRef(TSharedRef&& Other) : TSharedRef(static_cast<const TSharedRef&>(Other)) {}
	// Copies for the same reason as the move constructor. The source keeps its share, so the count
	// goes up where a TSharedPtr move would leave it unchanged.
	TSharedRef& operator=(TSharedRef&& Other) { return *this = static_cast<const TSharedRef&>(Other); }

	// Builds a complete temporary first, so the null check in its constructor runs before the
	// current object is let go.
	template <typename OtherType, typename DeleterType>
		requires std::is_convertible_v<OtherType*, ObjectType*>
	TSharedRef& operator=(SharedPointerInternals::FRawPtrProxy<OtherType, DeleterType>&& InRawPtrProxy)
	{
		*this = TSharedRef<ObjectType, Mode>(MoveTemp(InRawPtrProxy));
		return *this;
	}

	[[nodiscard]] TSharedPtr<ObjectType, Mode> ToSharedPtr() const { return TSharedPtr<ObjectType, Mode>(*this); }
	[[nodiscard]] TWeakPtr<ObjectType, Mode> ToWeakPtr() const { return TWeakPtr<ObjectType, Mode>(*this); }

	ObjectType& Get() const { return *Object; }
	ObjectType& operator*() const { return *Object; }
	ObjectType* operator->() const { return Object; }
	int32 GetSharedReferenceCount() const { return SharedReferenceCount.GetSharedReferenceCount(); }
	bool IsUnique() const { return SharedReferenceCount.IsUnique(); }
	// Always true: a shared reference is never null.
	bool IsValid() const { return Object != nullptr; }

	// Used by MakeShared: takes an already-counted controller.
	TSharedRef(ObjectType* InObject, SharedPointerInternals::FReferenceControllerBase* InController, SharedPointerInternals::FNullTag)
		: Object(InObject), SharedReferenceCount(InController)
	{
		SharedPointerInternals::EnableSharedFromThis(this, InObject);
	}

private:
	// Private, so that outside code has to call TSharedPtr::ToSharedRef.
	template <class OtherType>
	explicit TSharedRef(const TSharedPtr<OtherType, InMode>& InSharedPtr);

	// May differ from the pointer the controller destroys, after a conversion to a base class or
	// through the aliasing constructor.
	ObjectType* Object;
	SharedPointerInternals::FSharedReferencer SharedReferenceCount;
};

// Shared ownership that may be empty. Ownership lives in the referencer and the address in Object,
// and the two are always copied, moved and cleared together.
template <class ObjectType, ESPMode InMode>
class TSharedPtr
{
	template <class OtherType, ESPMode OtherMode> friend class TSharedRef;
	template <class OtherType, ESPMode OtherMode> friend class TSharedPtr;
	template <class OtherType, ESPMode OtherMode> friend class TWeakPtr;
public:
	typedef ObjectType ElementType;
	static constexpr ESPMode Mode = InMode;

	TSharedPtr(TYPE_OF_NULLPTR = nullptr) : Object(nullptr) {}

	// A null InObject creates no controller, so the shared count reads 0 and no deleter will ever
	// run.
	template <typename OtherType>
		requires std::is_convertible_v<OtherType*, ObjectType*>
	explicit TSharedPtr(OtherType* InObject)
		: Object(InObject), SharedReferenceCount(InObject ? SharedPointerInternals::NewCustomReferenceController(InObject, SharedPointerInternals::FDefaultDeleter()) : nullptr)
	{
		SharedPointerInternals::EnableSharedFromThis(this, InObject);
	}

	template <typename OtherType, typename DeleterType>
		requires std::is_convertible_v<OtherType*, ObjectType*>
	TSharedPtr(OtherType* InObject, DeleterType&& Deleter)
		: Object(InObject), SharedReferenceCount(InObject ? SharedPointerInternals::NewCustomReferenceController(InObject, Forward<DeleterType>(Deleter)) : nullptr)
	{
		SharedPointerInternals::EnableSharedFromThis(this, InObject);
	}

	template <typename OtherType, typename DeleterType>
		requires std::is_convertible_v<OtherType*, ObjectType*>
	TSharedPtr(SharedPointerInternals::FRawPtrProxy<OtherType, DeleterType>&& InRawPtrProxy)
		: Object(InRawPtrProxy.Object), SharedReferenceCount(InRawPtrProxy.Object ? SharedPointerInternals::NewCustomReferenceController(InRawPtrProxy.Object, MoveTemp(InRawPtrProxy.Deleter)) : nullptr)
	{
		SharedPointerInternals::EnableSharedFromThis(this, InRawPtrProxy.Object);
	}

	TSharedPtr(const TSharedPtr&) = default;
	TSharedPtr(TSharedPtr&& Other) noexcept : Object(Other.Object), SharedReferenceCount(MoveTemp(Other.SharedReferenceCount)) { Other.Object = nullptr; }
	TSharedPtr& operator=(const TSharedPtr&) = default;
	TSharedPtr& operator=(TSharedPtr&& Other) noexcept
	{
		if (this != &Other)
		{
			// Object is set before the referencer, whose assignment may destroy the old object. A
			// destructor that looks back at this pointer then sees the new address and not the
			// dying object.
			Object = Other.Object;
			Other.Object = nullptr;
			SharedReferenceCount = MoveTemp(Other.SharedReferenceCount);
		}
		return *this;
	}

	template <typename OtherType>
		requires std::is_convertible_v<OtherType*, ObjectType*>
	TSharedPtr(const TSharedPtr<OtherType, Mode>& Other) : Object(Other.Object), SharedReferenceCount(Other.SharedReferenceCount) {}

	// Takes over the reference without touching the count, and clears Other.Object so that the
	// source reads as null.
	template <typename OtherType>
		requires std::is_convertible_v<OtherType*, ObjectType*>
	TSharedPtr(TSharedPtr<OtherType, Mode>&& Other) : Object(Other.Object), SharedReferenceCount(MoveTemp(Other.SharedReferenceCount)) { Other.Object = nullptr; }

	template <typename OtherType>
		requires std::is_convertible_v<OtherType*, ObjectType*>
	TSharedPtr(const TSharedRef<OtherType, Mode>& Other) : Object(Other.Object), SharedReferenceCount(Other.SharedReferenceCount) {}

	template <typename OtherType>
	TSharedPtr(const TSharedPtr<OtherType, Mode>& Other, SharedPointerInternals::FStaticCastTag)
		: Object(static_cast<ObjectType*>(Other.Object)), SharedReferenceCount(Other.SharedReferenceCount) {}
	template <typename OtherType>
	TSharedPtr(const TSharedPtr<OtherType, Mode>& Other, SharedPointerInternals::FConstCastTag)
		: Object(const_cast<ObjectType*>(Other.Object)), SharedReferenceCount(Other.SharedReferenceCount) {}

	// Aliasing: shares ownership with Other but points at InObject.
	template <typename OtherType>
	TSharedPtr(const TSharedPtr<OtherType, Mode>& Other, ObjectType* InObject) : Object(InObject), SharedReferenceCount(Other.SharedReferenceCount) {}
	template <typename OtherType>
	TSharedPtr(const TSharedRef<OtherType, Mode>& Other, ObjectType* InObject) : Object(InObject), SharedReferenceCount(Other.SharedReferenceCount) {}

	TSharedPtr& operator=(TYPE_OF_NULLPTR) { Reset(); return *this; }

	template <typename OtherType, typename DeleterType>
		requires std::is_convertible_v<OtherType*, ObjectType*>
	TSharedPtr& operator=(SharedPointerInternals::FRawPtrProxy<OtherType, DeleterType>&& InRawPtrProxy)
	{
		*this = TSharedPtr<ObjectType, Mode>(MoveTemp(InRawPtrProxy));
		return *this;
	}

	[[nodiscard]] TSharedRef<ObjectType, Mode> ToSharedRef() const
	{
		// The resulting reference promises a non-null object, so callers must test IsValid first.
		check(IsValid());
		return TSharedRef<ObjectType, Mode>(*this);
	}
	[[nodiscard]] TWeakPtr<ObjectType, Mode> ToWeakPtr() const { return TWeakPtr<ObjectType, Mode>(*this); }

	ObjectType* Get() const { return Object; }
	explicit operator bool() const { return Object != nullptr; }
	bool IsValid() const { return Object != nullptr; }
	ObjectType& operator*() const { check(IsValid()); return *Object; }
	ObjectType* operator->() const { check(IsValid()); return Object; }
	// Moves from an empty pointer: Object becomes null first, then the old reference is released.
	void Reset() { *this = TSharedPtr(); }
	int32 GetSharedReferenceCount() const { return SharedReferenceCount.GetSharedReferenceCount(); }
	bool IsUnique() const { return SharedReferenceCount.IsUnique(); }

	// Used by TWeakPtr::Pin.
	TSharedPtr(ObjectType* InObject, SharedPointerInternals::FSharedReferencer&& InReferencer)
		: Object(InReferencer.IsValid() ? InObject : nullptr), SharedReferenceCount(MoveTemp(InReferencer)) {}

private:
	// Must stay declared before SharedReferenceCount. Members initialise in this order, and the
	// constructor used by Pin asks InReferencer whether it is valid before moving from it;
	// reversed, it would see an emptied referencer and always yield null.
	ObjectType* Object;
	SharedPointerInternals::FSharedReferencer SharedReferenceCount;
};

// Defined here because it reads members of TSharedPtr, which is incomplete where TSharedRef is
// declared.
template <class ObjectType, ESPMode InMode>
template <class OtherType>
TSharedRef<ObjectType, InMode>::TSharedRef(const TSharedPtr<OtherType, InMode>& InSharedPtr)
	: Object(InSharedPtr.Object), SharedReferenceCount(InSharedPtr.SharedReferenceCount)
{
	check(InSharedPtr.IsValid());
}

// Observes an object without keeping it alive. It holds a weak reference on the controller, so the
// count can still be read after the object is destroyed.
template <class ObjectType, ESPMode InMode>
class TWeakPtr
{
	template <class OtherType, ESPMode OtherMode> friend class TWeakPtr;
	template <class OtherType, ESPMode OtherMode> friend class TSharedPtr;
public:
	typedef ObjectType ElementType;
	static constexpr ESPMode Mode = InMode;

	TWeakPtr(TYPE_OF_NULLPTR = nullptr) : Object(nullptr) {}

	template <typename OtherType>
		requires std::is_convertible_v<OtherType*, ObjectType*>
	TWeakPtr(const TSharedRef<OtherType, Mode>& SharedRef) : Object(SharedRef.Object), WeakReferenceCount(SharedRef.SharedReferenceCount.GetController()) {}

	template <typename OtherType>
		requires std::is_convertible_v<OtherType*, ObjectType*>
	TWeakPtr(const TSharedPtr<OtherType, Mode>& SharedPtr) : Object(SharedPtr.Object), WeakReferenceCount(SharedPtr.SharedReferenceCount.GetController()) {}

	template <typename OtherType>
		requires std::is_convertible_v<OtherType*, ObjectType*> && (!std::is_same_v<OtherType, ObjectType>)
	TWeakPtr(const TWeakPtr<OtherType, Mode>& Other) : Object(Other.Object), WeakReferenceCount(Other.WeakReferenceCount) {}

	TWeakPtr(const TWeakPtr&) = default;
	TWeakPtr(TWeakPtr&& Other) noexcept : Object(Other.Object), WeakReferenceCount(MoveTemp(Other.WeakReferenceCount)) { Other.Object = nullptr; }
	TWeakPtr& operator=(const TWeakPtr&) = default;
	TWeakPtr& operator=(TWeakPtr&& Other) noexcept
	{
		if (this != &Other)
		{
			Object = Other.Object;
			Other.Object = nullptr;
			WeakReferenceCount = MoveTemp(Other.WeakReferenceCount);
		}
		return *this;
	}
	TWeakPtr& operator=(TYPE_OF_NULLPTR) { Reset(); return *this; }

	template <typename OtherType>
		requires std::is_convertible_v<OtherType*, ObjectType*>
	TWeakPtr& operator=(const TSharedRef<OtherType, Mode>& SharedRef)
	{
		Object = SharedRef.Object;
		// Assign compares controllers, so an aliasing pointer with the same owner changes Object
		// and leaves the counts alone.
		WeakReferenceCount.Assign(SharedRef.SharedReferenceCount.GetController());
		return *this;
	}

	template <typename OtherType>
		requires std::is_convertible_v<OtherType*, ObjectType*>
	TWeakPtr& operator=(const TSharedPtr<OtherType, Mode>& SharedPtr)
	{
		Object = SharedPtr.Object;
		WeakReferenceCount.Assign(SharedPtr.SharedReferenceCount.GetController());
		return *this;
	}

	[[nodiscard]] TSharedPtr<ObjectType, Mode> Pin() const
	{
		// FromWeak takes the shared reference atomically or returns empty, and the TSharedPtr
		// constructor then replaces Object with null. The caller gets a live object that stays
		// alive while the result is held, or an empty pointer.
		return TSharedPtr<ObjectType, Mode>(Object, SharedPointerInternals::FSharedReferencer::FromWeak(WeakReferenceCount.GetController()));
	}

	bool IsValid() const { return Object != nullptr && WeakReferenceCount.IsValid(); }
	void Reset() { *this = TWeakPtr(); }
	// An expired pointer pins to null, so it matches a null argument.
	bool HasSameObject(const void* InOtherPtr) const { return Pin().Get() == InOtherPtr; }

	// The raw pointer, for comparisons and hashing only (it may dangle).
	ObjectType* GetRawPointerUnsafe() const { return Object; }

	// Both pinned temporaries last until the comparison is done, so neither object can die midway.
	// Expired and empty pointers all pin to null and compare equal.
	friend bool operator==(const TWeakPtr& A, const TWeakPtr& B) { return A.Pin().Get() == B.Pin().Get(); }
	friend bool operator!=(const TWeakPtr& A, const TWeakPtr& B) { return !(A == B); }
	friend bool operator==(const TWeakPtr& A, TYPE_OF_NULLPTR) { return !A.IsValid(); }
	friend bool operator!=(const TWeakPtr& A, TYPE_OF_NULLPTR) { return A.IsValid(); }
	// Uses the stored address, so the hash does not change when the object dies.
	friend uint32 GetTypeHash(const TWeakPtr& WeakPtr) { return ::PointerHash(WeakPtr.Object); }

private:
	// Not cleared when the object is destroyed, so only Pin or IsValid can tell whether it still
	// points at something.
	ObjectType* Object;
	SharedPointerInternals::FWeakReferencer WeakReferenceCount;
};

// Base for objects that need to hand out shared pointers to themselves. The pointer constructors
// find this base through EnableSharedFromThis and record the owner in WeakThis.
template <class ObjectType, ESPMode InMode>
class TSharedFromThis
{
public:
	[[nodiscard]] TSharedRef<ObjectType, InMode> AsShared()
	{
		TSharedPtr<ObjectType, InMode> SharedThisPtr(WeakThis.Pin());
		// Fails for an object on the stack, and also inside the object's own constructor or
		// destructor: WeakThis is not set yet in the first case, and the shared count is already 0
		// in the second.
		checkf(SharedThisPtr.Get() == this, TEXT("AsShared() called on an object that is not owned by a shared pointer"));
		return SharedThisPtr.ToSharedRef();
	}
	[[nodiscard]] TSharedRef<ObjectType const, InMode> AsShared() const
	{
		TSharedPtr<ObjectType const, InMode> SharedThisPtr(WeakThis.Pin());
		checkf(SharedThisPtr.Get() == this, TEXT("AsShared() called on an object that is not owned by a shared pointer"));
		return SharedThisPtr.ToSharedRef();
	}
	[[nodiscard]] TWeakPtr<ObjectType, InMode> AsWeak() { return WeakThis; }
	// Goes through Pin to gain the const type, so the result is empty if the object has no live
	// owner.
	[[nodiscard]] TWeakPtr<ObjectType const, InMode> AsWeak() const { return TWeakPtr<ObjectType const, InMode>(WeakThis.Pin()); }

	bool DoesSharedInstanceExist() const { return WeakThis.IsValid(); }

	// Called when a shared pointer first takes ownership of the object.
	template <class SharedPtrType, class OtherType>
	void UpdateWeakReferenceInternal(const SharedPtrType* InSharedPtr, OtherType* InObject) const
	{
		// The first owner stays registered while it is alive. Testing for expiry and not just for
		// null lets an object be adopted again if its earlier deleter kept it.
		if (!WeakThis.IsValid())
		{
			// The temporary shares the controller of the owner being constructed. Only the weak
			// reference outlasts this line.
			WeakThis = TSharedPtr<ObjectType, InMode>(*InSharedPtr, static_cast<ObjectType*>(InObject));
		}
	}

protected:
	template <class OtherType>
	[[nodiscard]] static TSharedRef<OtherType, InMode> SharedThis(OtherType* ThisPtr)
	{
		// AsShared returns the type named in the TSharedFromThis base; the cast brings it back to
		// the caller's derived type while sharing the same count.
		return StaticCastSharedRef<OtherType>(ThisPtr->AsShared());
	}
	template <class OtherType>
	[[nodiscard]] static TSharedRef<OtherType const, InMode> SharedThis(const OtherType* ThisPtr)
	{
		return StaticCastSharedRef<OtherType const>(ThisPtr->AsShared());
	}

	TSharedFromThis() = default;
	// A copy is a new object with its own owner, so it starts unregistered. A copied WeakThis
	// would pin the source and fail the check in AsShared.
	TSharedFromThis(const TSharedFromThis&) {}
	// Assigning the contents does not change who owns this object, so WeakThis is left as it is.
	TSharedFromThis& operator=(const TSharedFromThis&) { return *this; }
	~TSharedFromThis() = default;

private:
	// Weak, because a shared pointer to itself would keep the object alive for ever. Mutable,
	// because registration arrives through a pointer to const.
	mutable TWeakPtr<ObjectType, InMode> WeakThis;
};

namespace SharedPointerInternals
{
	template <typename ObjectType, ESPMode Mode, typename SharedFromThisType>
	void EnableSharedFromThis(const TSharedPtr<ObjectType, Mode>* SharedPtr, const TSharedFromThis<SharedFromThisType, Mode>* Base)
	{
		// Base is null when the pointer was built from a null object, and there is nothing to
		// register.
		if (Base)
		{
			// Aliases the new owner as a pointer to the registered type. const is cast away so
			// that a pointer to const can register its object too, since WeakThis may hold a
			// non-const type.
			const TSharedPtr<SharedFromThisType, Mode> AsBase(*SharedPtr, static_cast<SharedFromThisType*>(const_cast<std::remove_cv_t<ObjectType>*>(SharedPtr->Get())));
			Base->UpdateWeakReferenceInternal(&AsBase, AsBase.Get());
		}
	}

	template <typename ObjectType, ESPMode Mode, typename SharedFromThisType>
	void EnableSharedFromThis(const TSharedRef<ObjectType, Mode>* SharedRef, const TSharedFromThis<SharedFromThisType, Mode>* Base)
	{
		if (Base)
		{
			const TSharedPtr<SharedFromThisType, Mode> AsBase(*SharedRef, static_cast<SharedFromThisType*>(const_cast<std::remove_cv_t<ObjectType>*>(&SharedRef->Get())));
			Base->UpdateWeakReferenceInternal(&AsBase, AsBase.Get());
		}
	}
}

// Comparisons

template <class A, class B, ESPMode Mode>
bool operator==(const TSharedRef<A, Mode>& L, const TSharedRef<B, Mode>& R) { return &L.Get() == &R.Get(); }
// Comparisons look at the object address and not the controller, so two aliasing pointers to
// different members are unequal even though they share one owner.
template <class A, class B, ESPMode Mode>
bool operator!=(const TSharedRef<A, Mode>& L, const TSharedRef<B, Mode>& R) { return &L.Get() != &R.Get(); }
template <class A, class B, ESPMode Mode>
bool operator==(const TSharedPtr<A, Mode>& L, const TSharedPtr<B, Mode>& R) { return L.Get() == R.Get(); }
template <class A, class B, ESPMode Mode>
bool operator!=(const TSharedPtr<A, Mode>& L, const TSharedPtr<B, Mode>& R) { return L.Get() != R.Get(); }
template <class A, class B, ESPMode Mode>
bool operator==(const TSharedPtr<A, Mode>& L, const TSharedRef<B, Mode>& R) { return L.Get() == &R.Get(); }
template <class A, class B, ESPMode Mode>
bool operator!=(const TSharedPtr<A, Mode>& L, const TSharedRef<B, Mode>& R) { return L.Get() != &R.Get(); }
template <class A, class B, ESPMode Mode>
bool operator==(const TSharedRef<A, Mode>& L, const TSharedPtr<B, Mode>& R) { return &L.Get() == R.Get(); }
template <class A, class B, ESPMode Mode>
bool operator!=(const TSharedRef<A, Mode>& L, const TSharedPtr<B, Mode>& R) { return &L.Get() != R.Get(); }
template <class A, ESPMode Mode>
bool operator==(const TSharedPtr<A, Mode>& L, TYPE_OF_NULLPTR) { return !L.IsValid(); }
template <class A, ESPMode Mode>
bool operator!=(const TSharedPtr<A, Mode>& L, TYPE_OF_NULLPTR) { return L.IsValid(); }
template <class A, ESPMode Mode>
bool operator==(TYPE_OF_NULLPTR, const TSharedPtr<A, Mode>& R) { return !R.IsValid(); }
template <class A, ESPMode Mode>
bool operator!=(TYPE_OF_NULLPTR, const TSharedPtr<A, Mode>& R) { return R.IsValid(); }
// Orders by address, which suits sorted containers but can differ from run to run.
template <class A, class B, ESPMode Mode>
bool operator<(const TSharedPtr<A, Mode>& L, const TSharedPtr<B, Mode>& R) { return L.Get() < R.Get(); }

// Hashes the same address that operator== compares.
template <class ObjectType, ESPMode Mode>
uint32 GetTypeHash(const TSharedRef<ObjectType, Mode>& Ref) { return ::PointerHash(&Ref.Get()); }
template <class ObjectType, ESPMode Mode>
uint32 GetTypeHash(const TSharedPtr<ObjectType, Mode>& Ptr) { return ::PointerHash(Ptr.Get()); }

// Casts

template <class CastToType, class CastFromType, ESPMode Mode>
[[nodiscard]] TSharedRef<CastToType, Mode> StaticCastSharedRef(const TSharedRef<CastFromType, Mode>& InSharedRef)
{
	// Nothing is checked at run time: the caller must know that the object really is a CastToType.
	// The result shares the source's count.
	return TSharedRef<CastToType, Mode>(InSharedRef, SharedPointerInternals::FStaticCastTag());
}
template <class CastToType, class CastFromType, ESPMode Mode>
[[nodiscard]] TSharedPtr<CastToType, Mode> StaticCastSharedPtr(const TSharedPtr<CastFromType, Mode>& InSharedPtr)
{
	return TSharedPtr<CastToType, Mode>(InSharedPtr, SharedPointerInternals::FStaticCastTag());
}
template <class CastToType, class CastFromType, ESPMode Mode>
[[nodiscard]] TWeakPtr<CastToType, Mode> StaticCastWeakPtr(const TWeakPtr<CastFromType, Mode>& InWeakPtr)
{
	// Pins first so that the pointer is adjusted while the object is alive. An expired source
	// gives an empty weak pointer.
	return TWeakPtr<CastToType, Mode>(StaticCastSharedPtr<CastToType>(InWeakPtr.Pin()));
}
template <class CastToType, class CastFromType, ESPMode Mode>
[[nodiscard]] TSharedRef<CastToType, Mode> ConstCastSharedRef(const TSharedRef<CastFromType, Mode>& InSharedRef)
{
	return TSharedRef<CastToType, Mode>(InSharedRef, SharedPointerInternals::FConstCastTag());
}
template <class CastToType, class CastFromType, ESPMode Mode>
[[nodiscard]] TSharedPtr<CastToType, Mode> ConstCastSharedPtr(const TSharedPtr<CastFromType, Mode>& InSharedPtr)
{
	return TSharedPtr<CastToType, Mode>(InSharedPtr, SharedPointerInternals::FConstCastTag());
}

// Construction

template <class ObjectType>
[[nodiscard]] SharedPointerInternals::FRawPtrProxy<ObjectType> MakeShareable(ObjectType* InObject)
{
	// Nothing owns the object until the returned proxy is converted to a TSharedRef or TSharedPtr.
	return SharedPointerInternals::FRawPtrProxy<ObjectType>(InObject);
}
template <class ObjectType, class DeleterType>
[[nodiscard]] SharedPointerInternals::FRawPtrProxy<ObjectType, std::decay_t<DeleterType>> MakeShareable(ObjectType* InObject, DeleterType&& InDeleter)
{
	return SharedPointerInternals::FRawPtrProxy<ObjectType, std::decay_t<DeleterType>>(InObject, Forward<DeleterType>(InDeleter));
}

template <typename InObjectType, ESPMode InMode = ESPMode::ThreadSafe, typename... InArgTypes>
[[nodiscard]] TSharedRef<InObjectType, InMode> MakeShared(InArgTypes&&... Args)
{
	// One allocation holds the counts and the object. WeakThis is filled in only on the next line,
	// so the object's constructor cannot call AsShared.
	auto* Controller = new SharedPointerInternals::TIntrusiveReferenceController<InObjectType>(Forward<InArgTypes>(Args)...);
	// The tag selects the constructor that adopts the controller's initial count of 1 without
	// adding to it.
	return TSharedRef<InObjectType, InMode>(Controller->GetObjectPtr(), Controller, SharedPointerInternals::FNullTag());
}

template <typename T>
struct TIsTSharedPtr { enum { Value = false }; };
// Matches the exact type only, so a const or reference form of TSharedPtr falls back to false.
template <class ObjectType, ESPMode Mode>
struct TIsTSharedPtr<TSharedPtr<ObjectType, Mode>> { enum { Value = true }; };
template <typename T>
struct TIsTSharedRef { enum { Value = false }; };
template <class ObjectType, ESPMode Mode>
struct TIsTSharedRef<TSharedRef<ObjectType, Mode>> { enum { Value = true }; };
