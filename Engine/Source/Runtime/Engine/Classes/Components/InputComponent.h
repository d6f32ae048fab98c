#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Templates/MemFunPtrType.h"
#include "Templates/SharedPointer.h"

#include "InputComponent.generated.h"

/** What happened to an input. */
UENUM(BlueprintType)
enum EInputEvent
{
	IE_Pressed = 0,
	IE_Released = 1,
	IE_Repeat = 2,
	IE_DoubleClick = 3,
	IE_Axis = 4,
	IE_MAX = 5,
};

/** The handler of an action binding. */
DECLARE_DELEGATE(FInputActionHandlerSignature);

/** The handler of an axis binding: the axis value this frame. */
DECLARE_DELEGATE_OneParam(FInputAxisHandlerSignature, float);

/** A handler for one event of a named action. */
struct ENGINE_API FInputActionBinding
{
	FInputActionBinding(FName InActionName, EInputEvent InKeyEvent)
		: KeyEvent(InKeyEvent)
		, ActionName(InActionName)
	{
	}

	FName GetActionName() const
	{
		return ActionName;
	}

	/** The event it answers. */
	EInputEvent KeyEvent;

	/** Whether components lower in the input stack stop seeing this event. */
	bool bConsumeInput = true;

	/** Whether it fires while the game is paused. */
	bool bExecuteWhenPaused = false;

	/** Called when the event happens. */
	FInputActionHandlerSignature ActionDelegate;

private:
	FName ActionName;
};

/** A named axis polled every frame, optionally with a handler. */
struct ENGINE_API FInputAxisBinding
{
	explicit FInputAxisBinding(FName InAxisName)
		: AxisName(InAxisName)
	{
	}

	/** The axis. */
	FName AxisName;

	/** Whether components lower in the input stack see 0 on this axis. */
	bool bConsumeInput = true;

	/** Whether it updates while the game is paused. */
	bool bExecuteWhenPaused = false;

	/** Called every frame with the value. */
	FInputAxisHandlerSignature AxisDelegate;

	/** The value of the axis this frame. */
	float AxisValue = 0.f;
};

/**
 * Bindings of named actions and axes to handlers. A player controller processes the components of its input stack
 * at the start of each frame: its own component first, then the possessed pawn's. Bindings of one component fire
 * in the order they were made.
 */
UCLASS(Transient, config = Input)
class ENGINE_API UInputComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	/** Binds a member function to an event of an action. */
	template<class UserClass>
	FInputActionBinding& BindAction(const FName ActionName, const EInputEvent KeyEvent, UserClass* Object,
		typename TMemFunPtrType<false, UserClass, void()>::Type Func)
	{
		FInputActionBinding& Binding = AddActionBinding(FInputActionBinding(ActionName, KeyEvent));
		Binding.ActionDelegate.BindUObject(Object, Func);
		return Binding;
	}

	/** Registers an axis for polling with GetAxisValue. */
	FInputAxisBinding& BindAxis(const FName AxisName);

	/** Binds a member function to an axis; it is called every frame with the value. */
	template<class UserClass>
	FInputAxisBinding& BindAxis(const FName AxisName, UserClass* Object,
		typename TMemFunPtrType<false, UserClass, void(float)>::Type Func)
	{
		FInputAxisBinding& Binding = BindAxis(AxisName);
		Binding.AxisDelegate.BindUObject(Object, Func);
		return Binding;
	}

	/** Adds an action binding after the others. */
	FInputActionBinding& AddActionBinding(const FInputActionBinding& Binding);

	/** Removes every action binding. */
	void ClearActionBindings();

	/** The value of the first binding of an axis this frame; 0 when nothing bound the axis here. */
	float GetAxisValue(const FName AxisName) const;

	int32 GetNumActionBindings() const
	{
		return ActionBindings.Num();
	}

	FInputActionBinding& GetActionBinding(const int32 BindingIndex)
	{
		return *ActionBindings[BindingIndex];
	}

	/** Whether the component has any binding. */
	bool HasBindings() const;

	/** The axis bindings, in binding order. */
	TArray<FInputAxisBinding> AxisBindings;

private:
	/** The action bindings in binding order; held by pointer so that a returned binding stays put. */
	TArray<TSharedPtr<FInputActionBinding>> ActionBindings;
};
