// Single-cast TDelegate and TMulticastDelegate, with the DECLARE_*DELEGATE* macros.
#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Delegates/IDelegateInstance.h"
#include "Misc/AssertionMacros.h"
#include "Templates/SharedPointer.h"
#include "Templates/Tuple.h"
#include "Templates/UnrealTemplate.h"

#include <memory>
#include <tuple>
#include <type_traits>

// Binds a function, lambda or method, with optional payload values, into an object that can be
// stored, copied and called later. The Create functions pack the target into a caller functor and
// place it in one of three heap instances, which differ in how they treat the target's lifetime:
// no check, a weak shared pointer, or a UObject life token. TDelegate owns one instance and
// forwards calls to it. TMulticastDelegate keeps a list of TDelegates and finds entries by handle
// or by object. Removal during a broadcast only empties an entry; the list is compacted once no
// broadcast is running.
struct FDefaultDelegateUserPolicy {};

// Delegates bound to UObjects hold them weakly. Core cannot see UObject, so CoreUObject installs
// these hooks; the object is passed as its own address (UObject is the first base of every UCLASS).
struct CORE_API FDelegateUObjectHooks
{
	// A token for the object's current life (its serial number); 0 if it is not a live object.
	static uint64 (*GetObjectLifeToken)(const void* Object);
	// True while the object that had this token is alive.
	static bool (*IsObjectAlive)(const void* Object, uint64 LifeToken);
};

template <typename DelegateSignature, typename UserPolicy = FDefaultDelegateUserPolicy> class TDelegate;
// Defined below only for signatures that return void, since a broadcast has no single result to
// hand back.
template <typename DelegateSignature, typename UserPolicy = FDefaultDelegateUserPolicy> class TMulticastDelegate;

namespace UE::Delegates::Private
{
	template <typename Ret, typename... ParamTypes>
	class TDelegateInstanceBase : public IDelegateInstance
	{
	public:
		// Each newly bound instance draws a fresh handle, so binding the same function again gives
		// a different one.
		TDelegateInstanceBase() : Handle(FDelegateHandle::GenerateNewHandle) {}
		// The implementations use their implicit copy constructor, which copies Handle too. A
		// copied delegate therefore answers to the same handle as its source.
		virtual TDelegateInstanceBase* Clone() const = 0;
		virtual Ret Execute(ParamTypes... Params) const = 0;
		// Runs the call only if the target is still alive; false otherwise.
		virtual bool ExecuteIfSafe(ParamTypes... Params) const = 0;
		FDelegateHandle GetHandle() const override { return Handle; }
	protected:
		FDelegateHandle Handle;
	};

	// Static functions, lambdas, and raw-pointer methods: always executable.
	template <typename Ret, typename FunctorType, typename... ParamTypes>
	class TFunctorInstance final : public TDelegateInstanceBase<Ret, ParamTypes...>
	{
	public:
		// The functor must be handed over as an rvalue, since FunctorType belongs to the class and
		// is not deduced here. InUserObject is null for static functions and lambdas.
		TFunctorInstance(const void* InUserObject, FunctorType&& InFunctor) : UserObject(InUserObject), Functor(MoveTemp(InFunctor)) {}
		TFunctorInstance* Clone() const override { return new TFunctorInstance(*this); }
		Ret Execute(ParamTypes... Params) const override { return Functor(Forward<ParamTypes>(Params)...); }
		bool ExecuteIfSafe(ParamTypes... Params) const override
		{
			(void)Functor(Forward<ParamTypes>(Params)...);
			return true;
		}
		const void* GetObjectForTimerManager() const override { return UserObject; }
		// The null test keeps static functions and lambdas, which store no object, from matching a
		// search for null.
		bool HasSameObject(const void* InUserObject) const override { return UserObject != nullptr && UserObject == InUserObject; }
		// Nothing here tracks the target's life. For a raw method the owner must unbind or remove
		// the delegate before the object is destroyed.
		bool IsSafeToExecute() const override { return true; }
	private:
		const void* UserObject;
		// Mutable because Execute is const while the caller functors have a non-const call
		// operator. State that a mutable lambda changes is kept for the next call.
		mutable FunctorType Functor;
	};

	// Methods and lambdas tied to a shared object held weakly: unbound once the object dies.
	template <typename Ret, typename UserClass, ESPMode Mode, typename FunctorType, typename... ParamTypes>
	class TSPInstance final : public TDelegateInstanceBase<Ret, ParamTypes...>
	{
	public:
		TSPInstance(const TSharedRef<UserClass, Mode>& InUserObject, FunctorType&& InFunctor) : UserObject(InUserObject), Functor(MoveTemp(InFunctor)) {}
		TSPInstance* Clone() const override { return new TSPInstance(*this); }
		Ret Execute(ParamTypes... Params) const override
		{
			// The strong reference lasts until the call returns, so the object cannot be destroyed
			// halfway through its own method even if the last outside reference is dropped
			// meanwhile.
			const TSharedPtr<UserClass, Mode> Pinned = UserObject.Pin();
			checkf(Pinned.IsValid(), TEXT("Executing a delegate whose shared object has been destroyed"));
			return Functor(Pinned.Get(), Forward<ParamTypes>(Params)...);
		}
		bool ExecuteIfSafe(ParamTypes... Params) const override
		{
			// Pinning tests and holds the object in one step. Asking IsValid first and pinning
			// later would leave a gap in which another owner could release it.
			const TSharedPtr<UserClass, Mode> Pinned = UserObject.Pin();
			if (!Pinned.IsValid())
			{
				return false;
			}
			(void)Functor(Pinned.Get(), Forward<ParamTypes>(Params)...);
			return true;
		}
		const void* GetObjectForTimerManager() const override { return UserObject.Pin().Get(); }
		bool HasSameObject(const void* InUserObject) const override { return UserObject.HasSameObject(InUserObject); }
		bool IsSafeToExecute() const override { return UserObject.IsValid(); }
	private:
		// A strong reference here would form a cycle whenever an object stores a delegate bound to
		// itself.
		TWeakPtr<UserClass, Mode> UserObject;
		mutable FunctorType Functor;
	};

	// Methods and lambdas tied to a UObject held weakly (see FDelegateUObjectHooks).
	template <typename Ret, typename UserClass, typename FunctorType, typename... ParamTypes>
	class TUObjectInstance final : public TDelegateInstanceBase<Ret, ParamTypes...>
	{
	public:
		// The token is taken once, at binding time, and clones copy it. Without an installed hook
		// it is 0.
		TUObjectInstance(UserClass* InUserObject, FunctorType&& InFunctor)
			: UserObject(InUserObject)
			, LifeToken(FDelegateUObjectHooks::GetObjectLifeToken ? FDelegateUObjectHooks::GetObjectLifeToken(static_cast<const void*>(InUserObject)) : 0)
			, Functor(MoveTemp(InFunctor))
		{
		}
		TUObjectInstance* Clone() const override { return new TUObjectInstance(*this); }
		Ret Execute(ParamTypes... Params) const override
		{
			checkf(IsSafeToExecute(), TEXT("Executing a delegate whose object has been destroyed"));
			return Functor(UserObject, Forward<ParamTypes>(Params)...);
		}
		bool ExecuteIfSafe(ParamTypes... Params) const override
		{
			if (!IsSafeToExecute())
			{
				return false;
			}
			(void)Functor(UserObject, Forward<ParamTypes>(Params)...);
			return true;
		}
		const void* GetObjectForTimerManager() const override { return IsSafeToExecute() ? static_cast<const void*>(UserObject) : nullptr; }
		// Compares addresses without asking whether the object is alive, so RemoveAll still finds
		// the entries of an object that is already destroyed.
		bool HasSameObject(const void* InUserObject) const override { return UserObject != nullptr && static_cast<const void*>(UserObject) == InUserObject; }
		bool IsSafeToExecute() const override
		{
			// The token tells the bound object from a later one at the same address. With no
			// IsObjectAlive hook installed, any non-null object counts as alive.
			return UserObject != nullptr && (!FDelegateUObjectHooks::IsObjectAlive || FDelegateUObjectHooks::IsObjectAlive(static_cast<const void*>(UserObject), LifeToken));
		}
	private:
		UserClass* UserObject;
		uint64 LifeToken;
		mutable FunctorType Functor;
	};

	// Calls a method with the call's parameters followed by the bound payload.
	template <typename MethodPtrType, typename... VarTypes>
	struct TMethodCaller
	{
		MethodPtrType Method;
		// Values are stored decayed, as the Create functions pass them: an int32& argument is kept
		// as an int32 copy.
		std::tuple<VarTypes...> Payload;

		template <typename ObjectType, typename... ArgTypes>
		decltype(auto) operator()(ObjectType* Object, ArgTypes&&... Args)
		{
			// Call parameters come first, then the payload: with signature void(int32) and payload
			// 2.5f, calling with 7 runs Object->Method(7, 2.5f). The method gets the payload as
			// lvalues, so the stored values are not moved away.
			return std::apply([&](VarTypes&... Vars) -> decltype(auto) { return (Object->*Method)(Forward<ArgTypes>(Args)..., Vars...); }, Payload);
		}
	};

	// Joins an object to its method so that TFunctorInstance can call the pair like a plain
	// function.
	template <typename ObjectType, typename MethodPtrType, typename... VarTypes>
	struct TRawMethodCaller
	{
		ObjectType* Object;
		TMethodCaller<MethodPtrType, VarTypes...> Caller;

		template <typename... ArgTypes>
		decltype(auto) operator()(ArgTypes&&... Args) { return Caller(Object, Forward<ArgTypes>(Args)...); }
	};

	// Does for functions and lambdas what TMethodCaller does for methods. A lambda that takes a
	// payload value by reference can change it for later calls.
	template <typename FunctorType, typename... VarTypes>
	struct TPayloadCaller
	{
		FunctorType Functor;
		std::tuple<VarTypes...> Payload;

		template <typename... ArgTypes>
		decltype(auto) operator()(ArgTypes&&... Args)
		{
			return std::apply([&](VarTypes&... Vars) -> decltype(auto) { return Functor(Forward<ArgTypes>(Args)..., Vars...); }, Payload);
		}
	};

	// For SP lambdas: drops the object pointer the SP instance passes first.
	template <typename FunctorType, typename... VarTypes>
	struct TIgnoreObjectCaller
	{
		TPayloadCaller<FunctorType, VarTypes...> Caller;

		// The instance needs the object to decide whether to run; the functor never sees it.
		// CreateWeakLambda uses this too, as TUObjectInstance also passes the object first.
		template <typename ObjectType, typename... ArgTypes>
		decltype(auto) operator()(ObjectType*, ArgTypes&&... Args) { return Caller(Forward<ArgTypes>(Args)...); }
	};
}

// Holds at most one bound target through a pointer to a type-erased instance. Binding again
// replaces the instance, copying clones it, and moving leaves the source unbound.
template <typename InRetValType, typename... ParamTypes, typename UserPolicy>
class TDelegate<InRetValType(ParamTypes...), UserPolicy>
{
	typedef UE::Delegates::Private::TDelegateInstanceBase<InRetValType, ParamTypes...> FInstance;
	template <typename, typename> friend class TMulticastDelegate;

	// The exact method type a bind call accepts: the delegate's parameters, then the decayed
	// payload types. For void(int32) with an FString& payload on class T this is void
	// (T::*)(int32, FString), plus const when bConst is true.
	template <bool bConst, typename UserClass, typename... VarTypes>
	using TMethodPtr = std::conditional_t<bConst,
		InRetValType (UserClass::*)(ParamTypes..., std::decay_t<VarTypes>...) const,
		InRetValType (UserClass::*)(ParamTypes..., std::decay_t<VarTypes>...)>;

public:
	typedef InRetValType RetValType;
	typedef InRetValType TFuncType(ParamTypes...);

	TDelegate() = default;
	// Not explicit, so nullptr can be passed or returned wherever a delegate is expected, meaning
	// an unbound one.
	TDelegate(TYPE_OF_NULLPTR) {}
	TDelegate(const TDelegate& Other) : Instance(Other.Instance ? Other.Instance->Clone() : nullptr) {}
	TDelegate(TDelegate&& Other) noexcept = default;
	TDelegate& operator=(const TDelegate& Other)
	{
		if (this != &Other)
		{
			Instance.reset(Other.Instance ? Other.Instance->Clone() : nullptr);
		}
		return *this;
	}
	TDelegate& operator=(TDelegate&& Other) noexcept = default;
	~TDelegate() = default;

	// Creation

	template <typename... VarTypes>
	[[nodiscard]] static TDelegate CreateStatic(std::type_identity_t<InRetValType (*)(ParamTypes..., std::decay_t<VarTypes>...)> InFunc, VarTypes&&... Vars)
	{
		using namespace UE::Delegates::Private;
		using FuncPtr = InRetValType (*)(ParamTypes..., std::decay_t<VarTypes>...);
		return FromFunctor(nullptr, TPayloadCaller<FuncPtr, std::decay_t<VarTypes>...>{InFunc, std::tuple<std::decay_t<VarTypes>...>(Forward<VarTypes>(Vars)...)});
	}

	// The constraint tests the call that TPayloadCaller will make, with payload values as lvalues
	// after the parameters, so a functor that does not fit is turned away at the bind call.
	template <typename FunctorType, typename... VarTypes>
		requires std::is_invocable_v<std::decay_t<FunctorType>&, ParamTypes..., std::decay_t<VarTypes>&...>
	[[nodiscard]] static TDelegate CreateLambda(FunctorType&& InFunctor, VarTypes&&... Vars)
	{
		using namespace UE::Delegates::Private;
		// No object is recorded, so whatever the lambda captures by reference or raw pointer must
		// outlive the delegate.
		return FromFunctor(nullptr, TPayloadCaller<std::decay_t<FunctorType>, std::decay_t<VarTypes>...>{Forward<FunctorType>(InFunctor), std::tuple<std::decay_t<VarTypes>...>(Forward<VarTypes>(Vars)...)});
	}

	// InFunc sits in type_identity_t and takes no part in deduction. The payload alone fixes
	// VarTypes and so the one method type accepted, which picks among overloaded methods and lets
	// a base class method convert.
	template <typename UserClass, typename... VarTypes>
		requires (!std::is_const_v<UserClass>)
	[[nodiscard]] static TDelegate CreateRaw(UserClass* InUserObject, std::type_identity_t<TMethodPtr<false, UserClass, VarTypes...>> InFunc, VarTypes&&... Vars)
	{
		return MakeRaw(InUserObject, InFunc, Forward<VarTypes>(Vars)...);
	}
	// Chosen for const methods, whose pointers do not convert to the non-const type of the
	// overload above, and for const objects.
	template <typename UserClass, typename... VarTypes>
	[[nodiscard]] static TDelegate CreateRaw(const UserClass* InUserObject, std::type_identity_t<TMethodPtr<true, UserClass, VarTypes...>> InFunc, VarTypes&&... Vars)
	{
		return MakeRaw(InUserObject, InFunc, Forward<VarTypes>(Vars)...);
	}

	template <typename UserClass, ESPMode Mode, typename... VarTypes>
		requires (!std::is_const_v<UserClass>)
	[[nodiscard]] static TDelegate CreateSP(const TSharedRef<UserClass, Mode>& InUserObjectRef, std::type_identity_t<TMethodPtr<false, UserClass, VarTypes...>> InFunc, VarTypes&&... Vars)
	{
		return MakeSP(InUserObjectRef, InFunc, Forward<VarTypes>(Vars)...);
	}
	// The class loses its const for the method type only; the shared reference keeps it, so a
	// TSharedRef<const T> can be bound to T's const methods.
	template <typename UserClass, ESPMode Mode, typename... VarTypes>
	[[nodiscard]] static TDelegate CreateSP(const TSharedRef<UserClass, Mode>& InUserObjectRef, std::type_identity_t<TMethodPtr<true, std::remove_const_t<UserClass>, VarTypes...>> InFunc, VarTypes&&... Vars)
	{
		return MakeSP(InUserObjectRef, InFunc, Forward<VarTypes>(Vars)...);
	}
	// For objects that derive from TSharedFromThis.
	template <typename UserClass, typename... VarTypes>
		requires (!std::is_const_v<UserClass>)
	[[nodiscard]] static TDelegate CreateSP(UserClass* InUserObject, std::type_identity_t<TMethodPtr<false, UserClass, VarTypes...>> InFunc, VarTypes&&... Vars)
	{
		// AsShared needs an object that a shared pointer already owns, so this form cannot be used
		// in the object's own constructor. The cast restores UserClass where AsShared yields a
		// base type.
		return MakeSP(StaticCastSharedRef<UserClass>(InUserObject->AsShared()), InFunc, Forward<VarTypes>(Vars)...);
	}
	template <typename UserClass, typename... VarTypes>
	[[nodiscard]] static TDelegate CreateSP(const UserClass* InUserObject, std::type_identity_t<TMethodPtr<true, UserClass, VarTypes...>> InFunc, VarTypes&&... Vars)
	{
		return MakeSP(StaticCastSharedRef<const UserClass>(InUserObject->AsShared()), InFunc, Forward<VarTypes>(Vars)...);
	}
	// With a single overload, the method's constness follows the reference: a const method needs a
	// TSharedRef to a const type.
	template <typename UserClass, typename... VarTypes>
	[[nodiscard]] static TDelegate CreateThreadSafeSP(const TSharedRef<UserClass, ESPMode::ThreadSafe>& InUserObjectRef, std::type_identity_t<TMethodPtr<std::is_const_v<UserClass>, std::remove_const_t<UserClass>, VarTypes...>> InFunc, VarTypes&&... Vars)
	{
		return MakeSP(InUserObjectRef, InFunc, Forward<VarTypes>(Vars)...);
	}

	// The object only decides whether the lambda still runs; a lambda that needs it must capture
	// it. Capturing a TSharedRef would keep the object alive as long as the delegate exists.
	template <typename UserClass, ESPMode Mode, typename FunctorType, typename... VarTypes>
	[[nodiscard]] static TDelegate CreateSPLambda(const TSharedRef<UserClass, Mode>& InUserObjectRef, FunctorType&& InFunctor, VarTypes&&... Vars)
	{
		using namespace UE::Delegates::Private;
		using CallerType = TIgnoreObjectCaller<std::decay_t<FunctorType>, std::decay_t<VarTypes>...>;
		TDelegate Result;
		Result.Instance.reset(new TSPInstance<InRetValType, UserClass, Mode, CallerType, ParamTypes...>(
			InUserObjectRef, CallerType{{Forward<FunctorType>(InFunctor), std::tuple<std::decay_t<VarTypes>...>(Forward<VarTypes>(Vars)...)}}));
		return Result;
	}
	template <typename UserClass, typename FunctorType, typename... VarTypes>
	[[nodiscard]] static TDelegate CreateSPLambda(UserClass* InUserObject, FunctorType&& InFunctor, VarTypes&&... Vars)
	{
		return CreateSPLambda(StaticCastSharedRef<UserClass>(InUserObject->AsShared()), Forward<FunctorType>(InFunctor), Forward<VarTypes>(Vars)...);
	}

	template <typename UserClass, typename... VarTypes>
		requires (!std::is_const_v<UserClass>)
	[[nodiscard]] static TDelegate CreateUObject(UserClass* InUserObject, std::type_identity_t<TMethodPtr<false, UserClass, VarTypes...>> InFunc, VarTypes&&... Vars)
	{
		return MakeUObject(InUserObject, InFunc, Forward<VarTypes>(Vars)...);
	}
	template <typename UserClass, typename... VarTypes>
	[[nodiscard]] static TDelegate CreateUObject(const UserClass* InUserObject, std::type_identity_t<TMethodPtr<true, UserClass, VarTypes...>> InFunc, VarTypes&&... Vars)
	{
		return MakeUObject(InUserObject, InFunc, Forward<VarTypes>(Vars)...);
	}

	// A lambda that runs only while the UObject is alive.
	template <typename UserClass, typename FunctorType, typename... VarTypes>
	[[nodiscard]] static TDelegate CreateWeakLambda(UserClass* InUserObject, FunctorType&& InFunctor, VarTypes&&... Vars)
	{
		using namespace UE::Delegates::Private;
		using CallerType = TIgnoreObjectCaller<std::decay_t<FunctorType>, std::decay_t<VarTypes>...>;
		// A null object would otherwise give a delegate that reports itself unbound and is skipped
		// without notice by ExecuteIfBound.
		checkf(InUserObject != nullptr, TEXT("Binding a weak lambda to a null object"));
		TDelegate Result;
		Result.Instance.reset(new TUObjectInstance<InRetValType, UserClass, CallerType, ParamTypes...>(
			InUserObject, CallerType{{Forward<FunctorType>(InFunctor), std::tuple<std::decay_t<VarTypes>...>(Forward<VarTypes>(Vars)...)}}));
		return Result;
	}

	// Binding

	template <typename UserClass, typename... VarTypes>
		requires (!std::is_const_v<UserClass>)
	void BindUObject(UserClass* InUserObject, std::type_identity_t<TMethodPtr<false, UserClass, VarTypes...>> InFunc, VarTypes&&... Vars) { *this = MakeUObject(InUserObject, InFunc, Forward<VarTypes>(Vars)...); }
	// The Bind functions replace whatever was bound before, and the delegate takes the new
	// instance's handle; a handle saved earlier no longer matches.
	template <typename UserClass, typename... VarTypes>
	void BindUObject(const UserClass* InUserObject, std::type_identity_t<TMethodPtr<true, UserClass, VarTypes...>> InFunc, VarTypes&&... Vars) { *this = MakeUObject(InUserObject, InFunc, Forward<VarTypes>(Vars)...); }
	template <typename UserClass, typename FunctorType, typename... VarTypes>
	void BindWeakLambda(UserClass* InUserObject, FunctorType&& InFunctor, VarTypes&&... Vars) { *this = CreateWeakLambda(InUserObject, Forward<FunctorType>(InFunctor), Forward<VarTypes>(Vars)...); }
	template <typename... VarTypes>
	void BindStatic(std::type_identity_t<InRetValType (*)(ParamTypes..., std::decay_t<VarTypes>...)> InFunc, VarTypes&&... Vars) { *this = CreateStatic(InFunc, Forward<VarTypes>(Vars)...); }
	template <typename FunctorType, typename... VarTypes>
	void BindLambda(FunctorType&& InFunctor, VarTypes&&... Vars) { *this = CreateLambda(Forward<FunctorType>(InFunctor), Forward<VarTypes>(Vars)...); }
	template <typename UserClass, typename... VarTypes>
		requires (!std::is_const_v<UserClass>)
	void BindRaw(UserClass* InUserObject, std::type_identity_t<TMethodPtr<false, UserClass, VarTypes...>> InFunc, VarTypes&&... Vars) { *this = MakeRaw(InUserObject, InFunc, Forward<VarTypes>(Vars)...); }
	template <typename UserClass, typename... VarTypes>
	void BindRaw(const UserClass* InUserObject, std::type_identity_t<TMethodPtr<true, UserClass, VarTypes...>> InFunc, VarTypes&&... Vars) { *this = MakeRaw(InUserObject, InFunc, Forward<VarTypes>(Vars)...); }
	template <typename UserClass, ESPMode Mode, typename... VarTypes>
		requires (!std::is_const_v<UserClass>)
	void BindSP(const TSharedRef<UserClass, Mode>& InUserObjectRef, std::type_identity_t<TMethodPtr<false, UserClass, VarTypes...>> InFunc, VarTypes&&... Vars) { *this = MakeSP(InUserObjectRef, InFunc, Forward<VarTypes>(Vars)...); }
	template <typename UserClass, ESPMode Mode, typename... VarTypes>
	void BindSP(const TSharedRef<UserClass, Mode>& InUserObjectRef, std::type_identity_t<TMethodPtr<true, std::remove_const_t<UserClass>, VarTypes...>> InFunc, VarTypes&&... Vars) { *this = MakeSP(InUserObjectRef, InFunc, Forward<VarTypes>(Vars)...); }
	template <typename UserClass, typename... VarTypes>
		requires (!std::is_const_v<UserClass>)
	void BindSP(UserClass* InUserObject, std::type_identity_t<TMethodPtr<false, UserClass, VarTypes...>> InFunc, VarTypes&&... Vars) { *this = CreateSP(InUserObject, InFunc, Forward<VarTypes>(Vars)...); }
	template <typename UserClass, typename... VarTypes>
	void BindSP(const UserClass* InUserObject, std::type_identity_t<TMethodPtr<true, UserClass, VarTypes...>> InFunc, VarTypes&&... Vars) { *this = CreateSP(InUserObject, InFunc, Forward<VarTypes>(Vars)...); }
	template <typename UserClass, typename... VarTypes>
	void BindThreadSafeSP(const TSharedRef<UserClass, ESPMode::ThreadSafe>& InUserObjectRef, std::type_identity_t<TMethodPtr<std::is_const_v<UserClass>, std::remove_const_t<UserClass>, VarTypes...>> InFunc, VarTypes&&... Vars) { *this = MakeSP(InUserObjectRef, InFunc, Forward<VarTypes>(Vars)...); }
	// UserArg may be a TSharedRef or a pointer to an object with AsShared; the overloads of
	// CreateSPLambda tell them apart.
	template <typename UserArg, typename FunctorType, typename... VarTypes>
	void BindSPLambda(UserArg&& InUserObject, FunctorType&& InFunctor, VarTypes&&... Vars) { *this = CreateSPLambda(Forward<UserArg>(InUserObject), Forward<FunctorType>(InFunctor), Forward<VarTypes>(Vars)...); }

	// State

	// True when bound and the bound object (for SP delegates) is still alive.
	bool IsBound() const { return Instance && Instance->IsSafeToExecute(); }
	bool IsBoundToObject(const void* InUserObject) const { return InUserObject && Instance && Instance->HasSameObject(InUserObject); }
	// An unbound delegate counts as compactable, which is how TMulticastDelegate drops the entries
	// it has emptied.
	bool IsCompactable() const { return !Instance || Instance->IsCompactable(); }
	// Destroys the functor with its captures and payload at once, so a delegate must not be
	// unbound or rebound from inside the function it is running.
	void Unbind() { Instance.reset(); }
	void Clear() { Unbind(); }
	FDelegateHandle GetHandle() const { return Instance ? Instance->GetHandle() : FDelegateHandle(); }
	const void* GetObjectForTimerManager() const { return Instance ? Instance->GetObjectForTimerManager() : nullptr; }
	IDelegateInstance* GetDelegateInstanceProtected() const { return Instance.get(); }

	// Execution

	InRetValType Execute(ParamTypes... Params) const
	{
		// Only the empty case is tested here; a dead weak target is caught inside the instance.
		// Callers that cannot be sure test IsBound first.
		checkf(Instance != nullptr, TEXT("Execute called on an unbound delegate"));
		return Instance->Execute(Forward<ParamTypes>(Params)...);
	}

	// Limited to void signatures, because a skipped call would have no value to return. The
	// instance tests liveness itself, so no separate IsBound call is needed.
	bool ExecuteIfBound(ParamTypes... Params) const
		requires std::is_void_v<InRetValType>
	{
		return Instance && Instance->ExecuteIfSafe(Forward<ParamTypes>(Params)...);
	}

private:
	// The shared end of the static, lambda and raw paths, whose targets are not tracked.
	// UserObject serves for identity and may be null.
	template <typename FunctorType>
	static TDelegate FromFunctor(const void* UserObject, FunctorType&& Functor)
	{
		using namespace UE::Delegates::Private;
		TDelegate Result;
		Result.Instance.reset(new TFunctorInstance<InRetValType, std::decay_t<FunctorType>, ParamTypes...>(UserObject, Forward<FunctorType>(Functor)));
		return Result;
	}

	template <typename UserClass, typename MethodPtrType, typename... VarTypes>
	static TDelegate MakeRaw(UserClass* InUserObject, MethodPtrType InFunc, VarTypes&&... Vars)
	{
		using namespace UE::Delegates::Private;
		checkf(InUserObject != nullptr, TEXT("Binding a raw delegate to a null object"));
		using CallerType = TRawMethodCaller<UserClass, MethodPtrType, std::decay_t<VarTypes>...>;
		// The object is passed twice: once for HasSameObject, so RemoveAll can find the entry, and
		// once inside the caller, which makes the call.
		return FromFunctor(InUserObject, CallerType{InUserObject, {InFunc, std::tuple<std::decay_t<VarTypes>...>(Forward<VarTypes>(Vars)...)}});
	}

	// Builds a TSPInstance directly rather than through FromFunctor: the caller stores no object
	// pointer and is given the pinned one at each call.
	template <typename UserClass, ESPMode Mode, typename MethodPtrType, typename... VarTypes>
	static TDelegate MakeSP(const TSharedRef<UserClass, Mode>& InUserObjectRef, MethodPtrType InFunc, VarTypes&&... Vars)
	{
		using namespace UE::Delegates::Private;
		using CallerType = TMethodCaller<MethodPtrType, std::decay_t<VarTypes>...>;
		TDelegate Result;
		Result.Instance.reset(new TSPInstance<InRetValType, UserClass, Mode, CallerType, ParamTypes...>(
			InUserObjectRef, CallerType{InFunc, std::tuple<std::decay_t<VarTypes>...>(Forward<VarTypes>(Vars)...)}));
		return Result;
	}

	// For a const pointer UserClass is deduced as a const type, so the stored pointer and the
	// calls through it stay const.
	template <typename UserClass, typename MethodPtrType, typename... VarTypes>
	static TDelegate MakeUObject(UserClass* InUserObject, MethodPtrType InFunc, VarTypes&&... Vars)
	{
		using namespace UE::Delegates::Private;
		checkf(InUserObject != nullptr, TEXT("Binding a UObject delegate to a null object"));
		using CallerType = TMethodCaller<MethodPtrType, std::decay_t<VarTypes>...>;
		TDelegate Result;
		Result.Instance.reset(new TUObjectInstance<InRetValType, UserClass, CallerType, ParamTypes...>(
			InUserObject, CallerType{InFunc, std::tuple<std::decay_t<VarTypes>...>(Forward<VarTypes>(Vars)...)}));
		return Result;
	}

	// Null means unbound. As the instance lives on the heap, moving the delegate, for instance
	// when an array grows, leaves the functor where it is.
	std::unique_ptr<FInstance> Instance;
};

// Multicast delegates: an invocation list of single-cast delegates, each with its handle.
template <typename... ParamTypes, typename UserPolicy>
class TMulticastDelegate<void(ParamTypes...), UserPolicy>
{
public:
	typedef TDelegate<void(ParamTypes...), UserPolicy> FDelegate;

	TMulticastDelegate() = default;
	TMulticastDelegate(const TMulticastDelegate&) = default;
	TMulticastDelegate& operator=(const TMulticastDelegate&) = default;
	TMulticastDelegate(TMulticastDelegate&&) noexcept = default;
	TMulticastDelegate& operator=(TMulticastDelegate&&) noexcept = default;

	// The copy keeps the original's handle, so adding one delegate twice gives two entries with
	// equal handles, and Remove takes out one per call.
	FDelegateHandle Add(const FDelegate& InNewDelegate)
	{
		return AddDelegate(FDelegate(InNewDelegate));
	}
	FDelegateHandle Add(FDelegate&& InNewDelegate)
	{
		return AddDelegate(MoveTemp(InNewDelegate));
	}

	template <typename... VarTypes>
	FDelegateHandle AddStatic(std::type_identity_t<void (*)(ParamTypes..., std::decay_t<VarTypes>...)> InFunc, VarTypes&&... Vars)
	{
		return Add(FDelegate::CreateStatic(InFunc, Forward<VarTypes>(Vars)...));
	}
	template <typename FunctorType, typename... VarTypes>
	FDelegateHandle AddLambda(FunctorType&& InFunctor, VarTypes&&... Vars)
	{
		return Add(FDelegate::CreateLambda(Forward<FunctorType>(InFunctor), Forward<VarTypes>(Vars)...));
	}
	// MethodPtrType is deduced from the argument, so an overloaded method must first be cast to
	// the wanted signature.
	template <typename UserClass, typename MethodPtrType, typename... VarTypes>
	FDelegateHandle AddRaw(UserClass* InUserObject, MethodPtrType InFunc, VarTypes&&... Vars)
	{
		return Add(FDelegate::template CreateRaw<UserClass, VarTypes...>(InUserObject, InFunc, Forward<VarTypes>(Vars)...));
	}
	template <typename UserClass, ESPMode Mode, typename MethodPtrType, typename... VarTypes>
	FDelegateHandle AddSP(const TSharedRef<UserClass, Mode>& InUserObjectRef, MethodPtrType InFunc, VarTypes&&... Vars)
	{
		return Add(FDelegate::template CreateSP<UserClass, Mode, VarTypes...>(InUserObjectRef, InFunc, Forward<VarTypes>(Vars)...));
	}
	template <typename UserClass, typename MethodPtrType, typename... VarTypes>
	FDelegateHandle AddSP(UserClass* InUserObject, MethodPtrType InFunc, VarTypes&&... Vars)
	{
		return Add(FDelegate::template CreateSP<UserClass, VarTypes...>(InUserObject, InFunc, Forward<VarTypes>(Vars)...));
	}
	template <typename UserClass, typename MethodPtrType, typename... VarTypes>
	FDelegateHandle AddThreadSafeSP(const TSharedRef<UserClass, ESPMode::ThreadSafe>& InUserObjectRef, MethodPtrType InFunc, VarTypes&&... Vars)
	{
		return Add(FDelegate::template CreateThreadSafeSP<UserClass, VarTypes...>(InUserObjectRef, InFunc, Forward<VarTypes>(Vars)...));
	}
	template <typename UserArg, typename FunctorType, typename... VarTypes>
	FDelegateHandle AddSPLambda(UserArg&& InUserObject, FunctorType&& InFunctor, VarTypes&&... Vars)
	{
		return Add(FDelegate::CreateSPLambda(Forward<UserArg>(InUserObject), Forward<FunctorType>(InFunctor), Forward<VarTypes>(Vars)...));
	}

	// With the UObject hooks installed, the entry stops running once the object dies, and IsBound
	// and GetNumBound no longer count it even while it remains in the list.
	template <typename UserClass, typename MethodPtrType, typename... VarTypes>
	FDelegateHandle AddUObject(UserClass* InUserObject, MethodPtrType InFunc, VarTypes&&... Vars)
	{
		return Add(FDelegate::template CreateUObject<UserClass, VarTypes...>(InUserObject, InFunc, Forward<VarTypes>(Vars)...));
	}
	template <typename UserClass, typename FunctorType, typename... VarTypes>
	FDelegateHandle AddWeakLambda(UserClass* InUserObject, FunctorType&& InFunctor, VarTypes&&... Vars)
	{
		return Add(FDelegate::CreateWeakLambda(InUserObject, Forward<FunctorType>(InFunctor), Forward<VarTypes>(Vars)...));
	}

	// Removes the delegate with this handle. True if one was found.
	bool Remove(FDelegateHandle Handle)
	{
		// Entries emptied during a broadcast report a default handle, so a search for an invalid
		// one could match such an entry.
		if (!Handle.IsValid())
		{
			return false;
		}
		for (FDelegate& Delegate : InvocationList)
		{
			if (Delegate.GetHandle() == Handle)
			{
				UnbindEntry(Delegate);
				// May shift the elements the loop is walking, so the method has to return right
				// after it.
				CompactIfPossible();
				return true;
			}
		}
		return false;
	}

	// Removes every delegate bound to this object; returns how many.
	int32 RemoveAll(const void* InUserObject)
	{
		int32 Removed = 0;
		// Entries are only emptied inside the loop, so the array keeps its length; compacting
		// waits until the loop is done.
		for (FDelegate& Delegate : InvocationList)
		{
			// Entries emptied by an earlier removal do not match and are not counted again. A null
			// object matches nothing, which gives 0.
			if (Delegate.IsBoundToObject(InUserObject))
			{
				UnbindEntry(Delegate);
				++Removed;
			}
		}
		CompactIfPossible();
		return Removed;
	}

	// Called from within a broadcast, this also cuts it short: the remaining entries are empty
	// when the loop reaches them.
	void Clear()
	{
		for (FDelegate& Delegate : InvocationList)
		{
			UnbindEntry(Delegate);
		}
		CompactIfPossible();
	}

	bool IsBound() const
	{
		for (const FDelegate& Delegate : InvocationList)
		{
			if (Delegate.IsBound())
			{
				return true;
			}
		}
		return false;
	}

	bool IsBoundToObject(const void* InUserObject) const
	{
		for (const FDelegate& Delegate : InvocationList)
		{
			if (Delegate.IsBoundToObject(InUserObject))
			{
				return true;
			}
		}
		return false;
	}

	// Calls every bound delegate, last added first (as the engine's). Delegates added during the
	// broadcast are not called by it; delegates removed during it are skipped.
	void Broadcast(ParamTypes... Params) const
	{
		// While the count is above zero CompactIfPossible does nothing, so indices stay valid
		// through the loop. A count is needed because a delegate may broadcast the same list
		// again.
		++LockCount;
		// Additions go to the end while the loop runs towards the front. With three entries it
		// visits 2, 1, 0; one added by the first call lands at index 3 and is not reached.
		for (int32 Index = InvocationList.Num() - 1; Index >= 0; --Index)
		{
			// Fetched anew on each pass, since an addition may reallocate the array. The running
			// instance stays in place on the heap when that happens.
			const FDelegate& Delegate = InvocationList[Index];
			if (Delegate.Instance)
			{
				// Params are passed as lvalues, not forwarded; otherwise the first delegate could
				// move a value away and leave the next one with the remains.
				Delegate.Instance->ExecuteIfSafe(Params...);
			}
		}
		--LockCount;
		// Has an effect only when the outermost broadcast ends; then emptied entries leave the
		// list and the parked delegates are destroyed. Broadcast is const, hence the cast.
		const_cast<TMulticastDelegate*>(this)->CompactIfPossible();
	}

	int32 GetNumBound() const
	{
		int32 Count = 0;
		for (const FDelegate& Delegate : InvocationList)
		{
			Count += Delegate.IsBound() ? 1 : 0;
		}
		return Count;
	}

private:
	FDelegateHandle AddDelegate(FDelegate&& InNewDelegate)
	{
		// An unbound delegate is not stored; the caller gets an invalid handle, which Remove turns
		// away.
		if (!InNewDelegate.Instance)
		{
			return FDelegateHandle();
		}
		// Read before the move below, which empties InNewDelegate.
		const FDelegateHandle Handle = InNewDelegate.GetHandle();
		// Drops compactable entries before the list grows; during a broadcast it does nothing and
		// the new entry is simply appended.
		CompactIfPossible();
		InvocationList.Add(MoveTemp(InNewDelegate));
		return Handle;
	}

	// While broadcasting, a removed delegate stays alive until the broadcast ends, because it may
	// be the one running.
	void UnbindEntry(FDelegate& Delegate)
	{
		if (LockCount > 0 && Delegate.Instance)
		{
			// Moving hands over the heap instance and leaves the entry empty, so the broadcast
			// loop skips it and its handle no longer matches.
			PendingDestroy.Add(MoveTemp(Delegate));
		}
		// Outside a broadcast this destroys the instance at once; after the move above there is
		// nothing left to destroy.
		Delegate.Unbind();
	}

	void CompactIfPossible()
	{
		if (LockCount == 0)
		{
			// The remaining entries keep their order, so the calling order does not change.
			InvocationList.RemoveAll([](const FDelegate& Delegate) { return Delegate.IsCompactable(); });
			PendingDestroy.Empty();
		}
	}

	// Kept in order of addition. It may contain empty entries while a broadcast is running.
	TArray<FDelegate> InvocationList;
	TArray<FDelegate> PendingDestroy;
	// Number of Broadcast calls in progress on this list, nested ones included. Mutable, as
	// Broadcast is const.
	mutable int32 LockCount = 0;
};

// Names the very same type as TMulticastDelegate, so the two are interchangeable in assignments
// and cannot be told apart by overloads.
template <typename DelegateSignature, typename UserPolicy = FDefaultDelegateUserPolicy>
using TTSMulticastDelegate = TMulticastDelegate<DelegateSignature, UserPolicy>;

#include "Delegates/DelegateCombinations.h"

// Expands to a typedef of TDelegate<void()>. It has to follow the include above, which defines the
// macro.
DECLARE_DELEGATE(FSimpleDelegate);
DECLARE_MULTICAST_DELEGATE(FSimpleMulticastDelegate);
