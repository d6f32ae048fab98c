/*
 * Turns a typed delegate declaration into a script delegate that is called through one untyped
 * parameter record. The declaration macros generate a class that holds FParms and derives from one
 * of two base templates, which find FParms again through TDerived. Binding uses the member pointer
 * just to let the compiler check the signature; the function is then looked up by the name cut
 * from the macro's text, and its record size is checked before the binding is stored. A call fills
 * an FParms from the arguments, passes its address to the base class, and afterwards copies
 * non-const reference parameters back to the caller.
 */
#pragma once

#include "CoreTypes.h"
#include "UObject/NameTypes.h"
#include "UObject/ScriptDelegates.h"

#include <cstring>
#include <type_traits>

// Typed dynamic delegates, declared with DECLARE_DYNAMIC_DELEGATE... and DECLARE_DYNAMIC_MULTICAST_DELEGATE...
// Each delegate type holds the layout of its parameter record (FParms: the decayed parameter types in order,
// then the return value), which is also the layout of the generated record of every function bound to it.

namespace CodeGen
{
	/** The size of a parameter record as functions count it: 0 for an empty one. */
	template<class TParms>
	constexpr int32 ParmsSizeOf()
	{
		// sizeof of an empty struct is at least 1, so a delegate without parameters needs its own
		// case. Trailing padding counts otherwise: an int32 followed by a uint8 gives 8, not 5.
		return std::is_empty_v<TParms> ? 0 : static_cast<int32>(sizeof(TParms));
	}

	/** A value of T with every byte zero, or T's value-initialisation for types that own resources. */
	template<class T>
	T MakeZeroed()
	{
		// Both traits are needed: a trivially copyable type with default member initialisers has a
		// non-trivial default constructor, and it must take the other branch to keep those initial
		// values.
		if constexpr (std::is_trivially_copyable_v<T> && std::is_trivially_default_constructible_v<T>)
		{
			T Value;
			// Value is uninitialised until this call fills it.
			std::memset(static_cast<void*>(&Value), 0, sizeof(T));
			return Value;
		}
		else
		{
			return T{};
		}
	}

	// True for int32&, false for int32, const int32& and int32*: a result can travel back to the
	// caller's variable just through a non-const lvalue reference.
	template<class T>
	constexpr bool IsOutParam = std::is_lvalue_reference_v<T> && !std::is_const_v<std::remove_reference_t<T>>;

	/** Copies a record member back into a non-const reference parameter. */
	template<class TParam, class TTarget, class TSource>
	void CopyOutParam(TTarget& Target, const TSource& Source)
	{
		// The copy macros call this for each parameter, so the assignment has to vanish at compile
		// time for the others; assigning to a const reference would not compile.
		if constexpr (IsOutParam<TParam>)
		{
			Target = Source;
		}
	}

	/** "&AMyActor::OnHit" -> "OnHit". */
	constexpr const TCHAR* TrimMemberFunctionName(const TCHAR* Text)
	{
		// Each separator moves Result behind it, so the last one wins: in "&AMyActor::OnHit" it
		// goes to index 1, then 10, then 11, where "OnHit" starts. Text without a separator comes
		// back whole. The result points into Text and lives only as long as Text does.
		const TCHAR* Result = Text;
		for (const TCHAR* Cursor = Text; *Cursor; ++Cursor)
		{
			if (*Cursor == ':' || *Cursor == '&' || *Cursor == ' ')
			{
				Result = Cursor + 1;
			}
		}
		return Result;
	}

	/** A binding checked against the object's reflected function: it exists and takes a record of ParmsSize. */
	COREUOBJECT_API bool MakeDynamicBinding(FScriptDelegate& Out, UObject* Object, FName FunctionName, int32 ParmsSize);
}

/** The name of a member function from the text of its address, computed once per call site. */
#define QM_DYNAMIC_FUNCTION_NAME(FuncNameText) \
	([]() -> FName \
	{ \
		static const FName Name(CodeGen::TrimMemberFunctionName(FuncNameText)); \
		return Name; \
	}())

// The function name is taken from the argument as written, so FuncName has to be spelled out as
// &Class::Function at the call. A variable that holds the member pointer would yield the
// variable's own name.
#define AddDynamic(UserObject, FuncName) Internal_AddDynamic(UserObject, FuncName, QM_DYNAMIC_FUNCTION_NAME(#FuncName))
#define AddUniqueDynamic(UserObject, FuncName) Internal_AddUniqueDynamic(UserObject, FuncName, QM_DYNAMIC_FUNCTION_NAME(#FuncName))
#define RemoveDynamic(UserObject, FuncName) Internal_RemoveDynamic(UserObject, FuncName, QM_DYNAMIC_FUNCTION_NAME(#FuncName))
#define IsAlreadyBound(UserObject, FuncName) Internal_IsAlreadyBound(UserObject, FuncName, QM_DYNAMIC_FUNCTION_NAME(#FuncName))
#define BindDynamic(UserObject, FuncName) Internal_BindDynamic(UserObject, FuncName, QM_DYNAMIC_FUNCTION_NAME(#FuncName))

/** A multicast dynamic delegate with the parameters ArgTypes; TDerived defines FParms. */
template<class TDerived, class... ArgTypes>
class TBaseDynamicMulticastDelegate : public FMulticastScriptDelegate
{
public:
	// Parameter types must match the delegate's exactly, references and const included, and the
	// return type must be void.
	template<class UserClass>
	using TMethodPtr = void (UserClass::*)(ArgTypes...);

	// A pointer to a const method is a separate type that does not convert to TMethodPtr, which is
	// why each Internal_ method has a second overload.
	template<class UserClass>
	using TConstMethodPtr = void (UserClass::*)(ArgTypes...) const;

	// std::type_identity_t keeps the member pointer out of deduction, so UserClass comes from the
	// object alone. A method inherited from a base class then converts implicitly instead of
	// causing a deduction conflict. The pointer is unnamed because it is never called.
	template<class UserClass>
	void Internal_AddDynamic(UserClass* InUserObject, std::type_identity_t<TMethodPtr<UserClass>>, FName InFunctionName)
	{
		AddBinding(InUserObject, InFunctionName, false);
	}

	template<class UserClass>
	void Internal_AddDynamic(UserClass* InUserObject, std::type_identity_t<TConstMethodPtr<UserClass>>, FName InFunctionName)
	{
		AddBinding(InUserObject, InFunctionName, false);
	}

	template<class UserClass>
	void Internal_AddUniqueDynamic(UserClass* InUserObject, std::type_identity_t<TMethodPtr<UserClass>>, FName InFunctionName)
	{
		AddBinding(InUserObject, InFunctionName, true);
	}

	template<class UserClass>
	void Internal_AddUniqueDynamic(UserClass* InUserObject, std::type_identity_t<TConstMethodPtr<UserClass>>, FName InFunctionName)
	{
		AddBinding(InUserObject, InFunctionName, true);
	}

	// Removal goes by object and name and skips the check against the reflected function that
	// adding makes; the member pointer still has to fit the signature.
	template<class UserClass>
	void Internal_RemoveDynamic(UserClass* InUserObject, std::type_identity_t<TMethodPtr<UserClass>>, FName InFunctionName)
	{
		Remove(InUserObject, InFunctionName);
	}

	template<class UserClass>
	void Internal_RemoveDynamic(UserClass* InUserObject, std::type_identity_t<TConstMethodPtr<UserClass>>, FName InFunctionName)
	{
		Remove(InUserObject, InFunctionName);
	}

	template<class UserClass>
	bool Internal_IsAlreadyBound(UserClass* InUserObject, std::type_identity_t<TMethodPtr<UserClass>>, FName InFunctionName) const
	{
		return Contains(InUserObject, InFunctionName);
	}

	template<class UserClass>
	bool Internal_IsAlreadyBound(UserClass* InUserObject, std::type_identity_t<TConstMethodPtr<UserClass>>, FName InFunctionName) const
	{
		return Contains(InUserObject, InFunctionName);
	}

	/** Calls every bound function; see ProcessMulticastDelegate. */
	void Broadcast(ArgTypes... Args) const
	{
		// Braces fill the members in declaration order, which is the order of ArgTypes. The record
		// holds copies, so what a bound function writes to a reference parameter reaches the
		// record first, not the caller's variable.
		typename TDerived::FParms Parms{Args...};
		ProcessMulticastDelegate(&Parms);
		// A fold with || over an empty pack is false, so a delegate without parameters compiles no
		// copy step.
		if constexpr ((CodeGen::IsOutParam<ArgTypes> || ...))
		{
			// Args keep their reference types, so for an int32& parameter this assigns to the
			// caller's own variable.
			Parms.CopyOutParams(Args...);
		}
	}

private:
	void AddBinding(UObject* InUserObject, FName InFunctionName, bool bUnique)
	{
		// Filled in locally first: when the check fails, nothing is added to the list, and the
		// caller gets no result that says so.
		FScriptDelegate Binding;
		if (CodeGen::MakeDynamicBinding(Binding, InUserObject, InFunctionName, CodeGen::ParmsSizeOf<typename TDerived::FParms>()))
		{
			if (bUnique)
			{
				AddUnique(Binding);
			}
			else
			{
				Add(Binding);
			}
		}
	}
};

/** A single-cast dynamic delegate returning TReturn; TDerived defines FParms. */
template<class TDerived, class TReturn, class... ArgTypes>
class TBaseDynamicDelegate : public FScriptDelegate
{
public:
	// The return type takes part in the match here, next to the parameters.
	template<class UserClass>
	using TMethodPtr = TReturn (UserClass::*)(ArgTypes...);

	template<class UserClass>
	using TConstMethodPtr = TReturn (UserClass::*)(ArgTypes...) const;

	// The signature is checked twice: by the compiler through the unnamed pointer, and at run time
	// in Bind by function name and record size.
	template<class UserClass>
	void Internal_BindDynamic(UserClass* InUserObject, std::type_identity_t<TMethodPtr<UserClass>>, FName InFunctionName)
	{
		Bind(InUserObject, InFunctionName);
	}

	template<class UserClass>
	void Internal_BindDynamic(UserClass* InUserObject, std::type_identity_t<TConstMethodPtr<UserClass>>, FName InFunctionName)
	{
		Bind(InUserObject, InFunctionName);
	}

	/** Binds a reflected function by name, checked like BindDynamic. */
	void BindUFunction(UObject* InUserObject, const FName& InFunctionName)
	{
		// No member pointer is passed, so the compiler cannot compare signatures. The caller must
		// name a function with the delegate's parameter types; size alone does not tell an int32
		// from a float, at 4 bytes each.
		Bind(InUserObject, InFunctionName);
	}

	/** Calls the bound function; fatal when nothing is bound. */
	TReturn Execute(ArgTypes... Args) const
	{
		// The branches differ because a record for void has no ReturnValue member to initialise or
		// read.
		if constexpr (std::is_void_v<TReturn>)
		{
			typename TDerived::FParms Parms{Args...};
			ProcessDelegate(&Parms);
			CopyOut(Parms, Args...);
		}
		else
		{
			// ReturnValue is the last member of the record, so its initial value follows the
			// arguments. Zeroing gives it a defined value before the function runs.
			typename TDerived::FParms Parms{Args..., CodeGen::MakeZeroed<std::decay_t<TReturn>>()};
			ProcessDelegate(&Parms);
			// Has to happen before the return, since the record ends with this scope.
			CopyOut(Parms, Args...);
			return Parms.ReturnValue;
		}
	}

	/** Calls the bound function when there is one; returns whether it did. */
	bool ExecuteIfBound(ArgTypes... Args) const
		requires std::is_void_v<TReturn>
	{
		if (!IsBound())
		{
			// Nothing has run at this point, so reference parameters keep the caller's values.
			return false;
		}
		Execute(Args...);
		return true;
	}

private:
	void Bind(UObject* InUserObject, FName InFunctionName)
	{
		// Built on the side so that a failed check leaves an earlier binding in place.
		FScriptDelegate Binding;
		if (CodeGen::MakeDynamicBinding(Binding, InUserObject, InFunctionName, CodeGen::ParmsSizeOf<typename TDerived::FParms>()))
		{
			// The cast selects the base class's assignment, which the implicit assignment
			// operators of this class hide.
			static_cast<FScriptDelegate&>(*this) = Binding;
		}
	}

	// The record type is a template parameter because TDerived is still incomplete while this base
	// class is instantiated, so a signature here could not name TDerived::FParms.
	template<class TParms>
	static void CopyOut([[maybe_unused]] const TParms& Parms, [[maybe_unused]] ArgTypes... Args)
	{
		if constexpr ((CodeGen::IsOutParam<ArgTypes> || ...))
		{
			Parms.CopyOutParams(Args...);
		}
	}
};

// Parameter lists of the declaration macros: (Type1, Name1, Type2, Name2, ...).
#define QM_DD_MEMBERS_0()
// Each list expands the one before it and appends its own entry, which keeps the order that brace
// initialisation relies on. std::decay_t makes the record own its values: (int32, A, const
// FString&, B) becomes "int32 A; FString B;".
#define QM_DD_MEMBERS_1(T1, P1) std::decay_t<T1> P1;
#define QM_DD_MEMBERS_2(T1, P1, T2, P2) QM_DD_MEMBERS_1(T1, P1) std::decay_t<T2> P2;
#define QM_DD_MEMBERS_3(T1, P1, T2, P2, T3, P3) QM_DD_MEMBERS_2(T1, P1, T2, P2) std::decay_t<T3> P3;
#define QM_DD_MEMBERS_4(T1, P1, T2, P2, T3, P3, T4, P4) QM_DD_MEMBERS_3(T1, P1, T2, P2, T3, P3) std::decay_t<T4> P4;
#define QM_DD_MEMBERS_5(T1, P1, T2, P2, T3, P3, T4, P4, T5, P5) QM_DD_MEMBERS_4(T1, P1, T2, P2, T3, P3, T4, P4) std::decay_t<T5> P5;
#define QM_DD_MEMBERS_6(T1, P1, T2, P2, T3, P3, T4, P4, T5, P5, T6, P6) \
	QM_DD_MEMBERS_5(T1, P1, T2, P2, T3, P3, T4, P4, T5, P5) std::decay_t<T6> P6;
#define QM_DD_MEMBERS_7(T1, P1, T2, P2, T3, P3, T4, P4, T5, P5, T6, P6, T7, P7) \
	QM_DD_MEMBERS_6(T1, P1, T2, P2, T3, P3, T4, P4, T5, P5, T6, P6) std::decay_t<T7> P7;
#define QM_DD_MEMBERS_8(T1, P1, T2, P2, T3, P3, T4, P4, T5, P5, T6, P6, T7, P7, T8, P8) \
	QM_DD_MEMBERS_7(T1, P1, T2, P2, T3, P3, T4, P4, T5, P5, T6, P6, T7, P7) std::decay_t<T8> P8;

#define QM_DD_TYPES_0()
// The types stay undecayed here, so that IsOutParam can still see the reference.
#define QM_DD_TYPES_1(T1, P1) T1
#define QM_DD_TYPES_2(T1, P1, T2, P2) QM_DD_TYPES_1(T1, P1), T2
#define QM_DD_TYPES_3(T1, P1, T2, P2, T3, P3) QM_DD_TYPES_2(T1, P1, T2, P2), T3
#define QM_DD_TYPES_4(T1, P1, T2, P2, T3, P3, T4, P4) QM_DD_TYPES_3(T1, P1, T2, P2, T3, P3), T4
#define QM_DD_TYPES_5(T1, P1, T2, P2, T3, P3, T4, P4, T5, P5) QM_DD_TYPES_4(T1, P1, T2, P2, T3, P3, T4, P4), T5
#define QM_DD_TYPES_6(T1, P1, T2, P2, T3, P3, T4, P4, T5, P5, T6, P6) QM_DD_TYPES_5(T1, P1, T2, P2, T3, P3, T4, P4, T5, P5), T6
#define QM_DD_TYPES_7(T1, P1, T2, P2, T3, P3, T4, P4, T5, P5, T6, P6, T7, P7) \
	QM_DD_TYPES_6(T1, P1, T2, P2, T3, P3, T4, P4, T5, P5, T6, P6), T7
#define QM_DD_TYPES_8(T1, P1, T2, P2, T3, P3, T4, P4, T5, P5, T6, P6, T7, P7, T8, P8) \
	QM_DD_TYPES_7(T1, P1, T2, P2, T3, P3, T4, P4, T5, P5, T6, P6, T7, P7), T8

#define QM_DD_OUTS_0()
// The Out prefix keeps the parameters of CopyOutParams from hiding the record members of the same
// name.
#define QM_DD_OUTS_1(T1, P1) [[maybe_unused]] T1 Out##P1
#define QM_DD_OUTS_2(T1, P1, T2, P2) QM_DD_OUTS_1(T1, P1), [[maybe_unused]] T2 Out##P2
#define QM_DD_OUTS_3(T1, P1, T2, P2, T3, P3) QM_DD_OUTS_2(T1, P1, T2, P2), [[maybe_unused]] T3 Out##P3
#define QM_DD_OUTS_4(T1, P1, T2, P2, T3, P3, T4, P4) QM_DD_OUTS_3(T1, P1, T2, P2, T3, P3), [[maybe_unused]] T4 Out##P4
#define QM_DD_OUTS_5(T1, P1, T2, P2, T3, P3, T4, P4, T5, P5) QM_DD_OUTS_4(T1, P1, T2, P2, T3, P3, T4, P4), [[maybe_unused]] T5 Out##P5
#define QM_DD_OUTS_6(T1, P1, T2, P2, T3, P3, T4, P4, T5, P5, T6, P6) \
	QM_DD_OUTS_5(T1, P1, T2, P2, T3, P3, T4, P4, T5, P5), [[maybe_unused]] T6 Out##P6
#define QM_DD_OUTS_7(T1, P1, T2, P2, T3, P3, T4, P4, T5, P5, T6, P6, T7, P7) \
	QM_DD_OUTS_6(T1, P1, T2, P2, T3, P3, T4, P4, T5, P5, T6, P6), [[maybe_unused]] T7 Out##P7
#define QM_DD_OUTS_8(T1, P1, T2, P2, T3, P3, T4, P4, T5, P5, T6, P6, T7, P7, T8, P8) \
	QM_DD_OUTS_7(T1, P1, T2, P2, T3, P3, T4, P4, T5, P5, T6, P6, T7, P7), [[maybe_unused]] T8 Out##P8

#define QM_DD_COPIES_0()
// T1 is given explicitly because deduction from the argument would lose the reference. For
// (int32&, Count) this becomes CopyOutParam<int32&>(OutCount, Count).
#define QM_DD_COPIES_1(T1, P1) CodeGen::CopyOutParam<T1>(Out##P1, P1);
#define QM_DD_COPIES_2(T1, P1, T2, P2) QM_DD_COPIES_1(T1, P1) CodeGen::CopyOutParam<T2>(Out##P2, P2);
#define QM_DD_COPIES_3(T1, P1, T2, P2, T3, P3) QM_DD_COPIES_2(T1, P1, T2, P2) CodeGen::CopyOutParam<T3>(Out##P3, P3);
#define QM_DD_COPIES_4(T1, P1, T2, P2, T3, P3, T4, P4) QM_DD_COPIES_3(T1, P1, T2, P2, T3, P3) CodeGen::CopyOutParam<T4>(Out##P4, P4);
#define QM_DD_COPIES_5(T1, P1, T2, P2, T3, P3, T4, P4, T5, P5) \
	QM_DD_COPIES_4(T1, P1, T2, P2, T3, P3, T4, P4) CodeGen::CopyOutParam<T5>(Out##P5, P5);
#define QM_DD_COPIES_6(T1, P1, T2, P2, T3, P3, T4, P4, T5, P5, T6, P6) \
	QM_DD_COPIES_5(T1, P1, T2, P2, T3, P3, T4, P4, T5, P5) CodeGen::CopyOutParam<T6>(Out##P6, P6);
#define QM_DD_COPIES_7(T1, P1, T2, P2, T3, P3, T4, P4, T5, P5, T6, P6, T7, P7) \
	QM_DD_COPIES_6(T1, P1, T2, P2, T3, P3, T4, P4, T5, P5, T6, P6) CodeGen::CopyOutParam<T7>(Out##P7, P7);
#define QM_DD_COPIES_8(T1, P1, T2, P2, T3, P3, T4, P4, T5, P5, T6, P6, T7, P7, T8, P8) \
	QM_DD_COPIES_7(T1, P1, T2, P2, T3, P3, T4, P4, T5, P5, T6, P6, T7, P7) CodeGen::CopyOutParam<T8>(Out##P8, P8);

// Count is pasted onto the list names, so it must be a literal digit from 0 to 8 that equals the
// number of type and name pairs. ReturnMember comes after the parameters, matching the order in
// which Execute initialises the record.
#define QM_DD_PARMS(Count, ReturnMember, ...) \
	struct FParms \
	{ \
		QM_DD_MEMBERS_##Count(__VA_ARGS__) \
		ReturnMember \
		void CopyOutParams(QM_DD_OUTS_##Count(__VA_ARGS__)) const \
		{ \
			QM_DD_COPIES_##Count(__VA_ARGS__) \
		} \
	};

// The class passes itself to its base, which is how the base reaches FParms. __VA_OPT__ drops the
// comma when there are no parameters, where it would otherwise leave an empty template argument.
#define QM_DECLARE_DYNAMIC_MULTICAST_DELEGATE(DelegateName, Count, ...) \
	class DelegateName : public TBaseDynamicMulticastDelegate<DelegateName __VA_OPT__(, QM_DD_TYPES_##Count(__VA_ARGS__))> \
	{ \
	public: \
		QM_DD_PARMS(Count, , __VA_ARGS__) \
	}

// ReturnMember is left empty, so this form fits just the void delegates that the macros below
// declare with it.
#define QM_DECLARE_DYNAMIC_DELEGATE(ReturnType, DelegateName, Count, ...) \
	class DelegateName : public TBaseDynamicDelegate<DelegateName, ReturnType __VA_OPT__(, QM_DD_TYPES_##Count(__VA_ARGS__))> \
	{ \
	public: \
		QM_DD_PARMS(Count, , __VA_ARGS__) \
	}

// The member must be called ReturnValue, as Execute reads it by that name.
#define QM_DECLARE_DYNAMIC_DELEGATE_RETVAL(ReturnType, DelegateName, Count, ...) \
	class DelegateName : public TBaseDynamicDelegate<DelegateName, ReturnType __VA_OPT__(, QM_DD_TYPES_##Count(__VA_ARGS__))> \
	{ \
	public: \
		QM_DD_PARMS(Count, std::decay_t<ReturnType> ReturnValue;, __VA_ARGS__) \
	}

#define DECLARE_DYNAMIC_MULTICAST_DELEGATE(DelegateName) QM_DECLARE_DYNAMIC_MULTICAST_DELEGATE(DelegateName, 0)
// Arguments alternate between type and name, so one parameter takes two of them. A type with a
// comma outside parentheses, such as TMap<FName, int32>, would be split in two and needs an alias.
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(DelegateName, ...) QM_DECLARE_DYNAMIC_MULTICAST_DELEGATE(DelegateName, 1, __VA_ARGS__)
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(DelegateName, ...) QM_DECLARE_DYNAMIC_MULTICAST_DELEGATE(DelegateName, 2, __VA_ARGS__)
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_ThreeParams(DelegateName, ...) QM_DECLARE_DYNAMIC_MULTICAST_DELEGATE(DelegateName, 3, __VA_ARGS__)
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_FourParams(DelegateName, ...) QM_DECLARE_DYNAMIC_MULTICAST_DELEGATE(DelegateName, 4, __VA_ARGS__)
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_FiveParams(DelegateName, ...) QM_DECLARE_DYNAMIC_MULTICAST_DELEGATE(DelegateName, 5, __VA_ARGS__)
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_SixParams(DelegateName, ...) QM_DECLARE_DYNAMIC_MULTICAST_DELEGATE(DelegateName, 6, __VA_ARGS__)
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_SevenParams(DelegateName, ...) QM_DECLARE_DYNAMIC_MULTICAST_DELEGATE(DelegateName, 7, __VA_ARGS__)
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_EightParams(DelegateName, ...) QM_DECLARE_DYNAMIC_MULTICAST_DELEGATE(DelegateName, 8, __VA_ARGS__)

#define DECLARE_DYNAMIC_DELEGATE(DelegateName) QM_DECLARE_DYNAMIC_DELEGATE(void, DelegateName, 0)
#define DECLARE_DYNAMIC_DELEGATE_OneParam(DelegateName, ...) QM_DECLARE_DYNAMIC_DELEGATE(void, DelegateName, 1, __VA_ARGS__)
#define DECLARE_DYNAMIC_DELEGATE_TwoParams(DelegateName, ...) QM_DECLARE_DYNAMIC_DELEGATE(void, DelegateName, 2, __VA_ARGS__)
#define DECLARE_DYNAMIC_DELEGATE_ThreeParams(DelegateName, ...) QM_DECLARE_DYNAMIC_DELEGATE(void, DelegateName, 3, __VA_ARGS__)
#define DECLARE_DYNAMIC_DELEGATE_FourParams(DelegateName, ...) QM_DECLARE_DYNAMIC_DELEGATE(void, DelegateName, 4, __VA_ARGS__)
#define DECLARE_DYNAMIC_DELEGATE_FiveParams(DelegateName, ...) QM_DECLARE_DYNAMIC_DELEGATE(void, DelegateName, 5, __VA_ARGS__)
#define DECLARE_DYNAMIC_DELEGATE_SixParams(DelegateName, ...) QM_DECLARE_DYNAMIC_DELEGATE(void, DelegateName, 6, __VA_ARGS__)
#define DECLARE_DYNAMIC_DELEGATE_SevenParams(DelegateName, ...) QM_DECLARE_DYNAMIC_DELEGATE(void, DelegateName, 7, __VA_ARGS__)
#define DECLARE_DYNAMIC_DELEGATE_EightParams(DelegateName, ...) QM_DECLARE_DYNAMIC_DELEGATE(void, DelegateName, 8, __VA_ARGS__)

#define DECLARE_DYNAMIC_DELEGATE_RetVal(ReturnType, DelegateName) QM_DECLARE_DYNAMIC_DELEGATE_RETVAL(ReturnType, DelegateName, 0)
// With (bool, FCanUse, int32, Slot) the record is "int32 Slot; bool ReturnValue;": the result sits
// at offset 4, and padding brings the size to 8.
#define DECLARE_DYNAMIC_DELEGATE_RetVal_OneParam(ReturnType, DelegateName, ...) \
	QM_DECLARE_DYNAMIC_DELEGATE_RETVAL(ReturnType, DelegateName, 1, __VA_ARGS__)
#define DECLARE_DYNAMIC_DELEGATE_RetVal_TwoParams(ReturnType, DelegateName, ...) \
	QM_DECLARE_DYNAMIC_DELEGATE_RETVAL(ReturnType, DelegateName, 2, __VA_ARGS__)
#define DECLARE_DYNAMIC_DELEGATE_RetVal_ThreeParams(ReturnType, DelegateName, ...) \
	QM_DECLARE_DYNAMIC_DELEGATE_RETVAL(ReturnType, DelegateName, 3, __VA_ARGS__)
#define DECLARE_DYNAMIC_DELEGATE_RetVal_FourParams(ReturnType, DelegateName, ...) \
	QM_DECLARE_DYNAMIC_DELEGATE_RETVAL(ReturnType, DelegateName, 4, __VA_ARGS__)
#define DECLARE_DYNAMIC_DELEGATE_RetVal_FiveParams(ReturnType, DelegateName, ...) \
	QM_DECLARE_DYNAMIC_DELEGATE_RETVAL(ReturnType, DelegateName, 5, __VA_ARGS__)
#define DECLARE_DYNAMIC_DELEGATE_RetVal_SixParams(ReturnType, DelegateName, ...) \
	QM_DECLARE_DYNAMIC_DELEGATE_RETVAL(ReturnType, DelegateName, 6, __VA_ARGS__)
#define DECLARE_DYNAMIC_DELEGATE_RetVal_SevenParams(ReturnType, DelegateName, ...) \
	QM_DECLARE_DYNAMIC_DELEGATE_RETVAL(ReturnType, DelegateName, 7, __VA_ARGS__)
#define DECLARE_DYNAMIC_DELEGATE_RetVal_EightParams(ReturnType, DelegateName, ...) \
	QM_DECLARE_DYNAMIC_DELEGATE_RETVAL(ReturnType, DelegateName, 8, __VA_ARGS__)
